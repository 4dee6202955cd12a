#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class btConeTwistConstraint;
class btDynamicsWorld;

namespace furrow {

class BodyProxy;
class PhysicsWorld;
class RigidBody;

// A ball-and-socket joint with twist and swing limits (Bullet's cone-twist joint) between the
// RigidBody on this object and `connectedBody` (or a fixed point of the world when that is null).
// `anchor` is in this object's space; `connectedAnchor` in the connected body's (in world space
// without one), and with `autoConfigureConnectedAnchor` it is computed so that the joint holds
// the bodies as they stand when it forms. The limits bound how far this object turns from how it
// stood when the joint formed, in degrees: its forward axis swings in an elliptic cone of
// `swingLimit.x` about its up axis and `swingLimit.y` about its side axis, and it twists about the
// forward axis by `twistLimit`; 180 leaves a turn free (Bullet's default, with no limits).
// Changes to the settings re-form the joint at the next physics step.
class CharacterJoint : public Component {
public:
    static void describe(ComponentRegistry& registry);

    RigidBody* connectedBody = nullptr;
    glm::vec3 anchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    glm::vec3 connectedAnchor{0.0f};
    glm::vec2 swingLimit{180.0f, 180.0f};
    float twistLimit = 180.0f;

    CharacterJoint();
    ~CharacterJoint() override;

    // Whether the joint holds in the physics world now.
    bool formed() const { return constraint_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    struct Formed {
        BodyProxy* own = nullptr;
        BodyProxy* connected = nullptr;
        glm::vec3 anchor{0.0f};
        bool autoConfigure = true;
        glm::vec3 connectedAnchor{0.0f};
        glm::vec2 swingLimit{0.0f};
        float twistLimit = 0.0f;
        bool operator==(const Formed&) const = default;
    };
    Formed wanted() const;
    // Forms, re-forms or dissolves the joint to match the settings and the bodies in the world.
    void settle(btDynamicsWorld& world);
    void form(btDynamicsWorld& world, const Formed& want);
    void dissolve(btDynamicsWorld& world);
    bool uses(const BodyProxy& body) const {
        return constraint_ && (formed_.own == &body || formed_.connected == &body);
    }

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint_;
    Formed formed_;
};

}  // namespace furrow
