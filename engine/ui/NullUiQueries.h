#pragma once
#include "engine/ui/UiQueries.h"

namespace furrow {

// The UI of a run without a UI pass: nothing on the screen takes a pointer.
class NullUiQueries : public UiQueries {
public:
    bool takesPointer(glm::vec2) const override { return false; }
    bool modalOpen() const override { return false; }
};

}  // namespace furrow
