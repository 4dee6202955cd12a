#pragma once
#include "engine/core/Component.h"

namespace furrow {

class GameObject;

// The hitch trigger of an implement, a direct child of the implement's root, whose object name
// tells the kind ("Cultivator", "seeddril", "water_tanker", "Sprayer", "Trolley"). When a
// tractor's hitch point ("Tractor Joint") touches it, the implement becomes the tractor's child,
// aligned with the hitch point and centred on the tractor's length axis; its rolling parts start
// turning and the tractor's drive controller records it. Hitch point and trigger then go, so a
// hitch point serves once.
class MakeAJoint : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr const char* kHitchPointName = "Tractor Joint";

    void onTriggerEnter(Collider& other) override;

private:
    static void enableRollingParts(GameObject& implement);
};

}  // namespace furrow
