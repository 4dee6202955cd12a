/*
 * Maps t through the chosen curve; the curves run from 0 at t = 0 to 1 at t = 1, and t is not
 * clamped.
 */
#include "engine/ui/Ease.h"

namespace furrow {

float ease(Ease curve, float t) {
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        // Both halves give 0.5 at t = 0.5, so they join without a jump.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
    }
    return t;
}

}  // namespace furrow
