#include "game/tasks/MakeAJoint.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/store/Preferences.h"
#include "game/driving/DriveScript.h"
#include "game/platform/GameServices.h"
#include "game/state/Route.h"
#include "game/tasks/rotate_me.h"

namespace furrow {

void MakeAJoint::describe(ComponentRegistry& registry) { registry.add<MakeAJoint>("MakeAJoint"); }

namespace {

// The children of each kind of implement that roll with the tractor once hitched, and the one
// hidden on hitching (the trolley's stand).
struct ImplementKind {
    std::string_view name;
    std::array<int, 2> rolling;
    int hidden;
};

// The numbers are child indexes under the implement's root, so reordering its children breaks
// them. "Trolley" starts children 0 and 4 and hides child 7; -1 hides nothing.
constexpr ImplementKind kKinds[] = {
    {"seeddril", {1, 2}, -1},
    {"Trolley", {0, 4}, 7},
    {"water_tanker", {5, 4}, -1},
    {"Sprayer", {3, 4}, -1},
};

}  // namespace

void MakeAJoint::onTriggerEnter(Collider& other) {
    GameObject& hitchPoint = other.gameObject();
    Transform* implement = transform().parent();
    Transform* tractor = hitchPoint.transform().parent();
    if (hitchPoint.name() != kHitchPointName || !implement || !tractor) return;
    enableRollingParts(implement->gameObject());
    Route::step(prefs(*this));
    implement->setParent(tractor, true);
    implement->setRotation(hitchPoint.transform().rotation());
    // Centred on the tractor's length axis, at the height and distance it was met.
    const glm::vec3 local = implement->localPosition();
    implement->setLocalPosition({0.0f, local.y, local.z});
    if (auto* drive = tractor->gameObject().getComponent<DriveScript>()) {
        // From now on the implement is found at its place after the vehicle's own children.
        FURROW_CONTRACT(tractor->child(DriveScript::kImplementChild) == implement,
                        implement->gameObject().name() + " hitched to " + tractor->gameObject().path() +
                            " is its child " + std::to_string(tractor->children().size() - 1) + ", not " +
                            std::to_string(DriveScript::kImplementChild) + " after its own");
        drive->Machine = implement->gameObject().name();
        drive->machineActive = 1;
    }
    hitchPoint.setActive(false);
    gameObject().setActive(false);
}

// An implement without a row in the table, such as "Cultivator", is left as it is, and a child
// without a rotate_me is passed over.
void MakeAJoint::enableRollingParts(GameObject& implement) {
    for (const ImplementKind& kind : kKinds) {
        if (kind.name != implement.name()) continue;
        for (int i : kind.rolling)
            if (Transform* part = implement.transform().child(i))
                if (auto* roller = part->gameObject().getComponent<rotate_me>()) roller->setEnabled(true);
        if (Transform* stand = kind.hidden >= 0 ? implement.transform().child(kind.hidden) : nullptr)
            stand->gameObject().setActive(false);
    }
}

}  // namespace furrow
