#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace furrow {

class Transform;

// The marked approach to a bay or a pad, painted on the ground when the scene starts from where
// the stop stands: dashed edge lines and arrows pointing in, along the line the stop's parent
// faces (the line BayApproach leads along), from `length` out to `mouth` short of the stop, where
// the bay's or the pad's own markings take over.
class ApproachMarkings : public Component {
public:
    static void describe(ComponentRegistry& registry);

    // The dash and gap of the edge lines, the arrows' spacing and size, in metres.
    static constexpr float kDash = 2.0f;
    static constexpr float kGap = 1.5f;
    static constexpr float kLineWidth = 0.2f;
    static constexpr float kArrowEvery = 4.5f;
    static constexpr float kArrowDepth = 1.1f;
    static constexpr float kArrowWidth = 0.35f;

    Transform* stop = nullptr;
    float length = 30.0f;
    float mouth = 0.0f;
    float halfWidth = 2.5f;
    Material lines;
    Material arrows;

    void start() override;
};

}  // namespace furrow
