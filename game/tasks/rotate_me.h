#pragma once
#include "engine/core/Component.h"

namespace furrow {

// A rolling part of an implement: turns about its own x axis by the angle the tractor's driven
// wheel turned in the last frame ("Rotatespeed"), so it rolls with the tractor, backwards too.
class rotate_me : public Component {
public:
    static void describe(ComponentRegistry& registry);

    void update() override;
};

}  // namespace furrow
