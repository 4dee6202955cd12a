#pragma once
#include "engine/core/Component.h"
#include "engine/core/Operation.h"

namespace furrow {

class HouseAdScreen;

// The operations that the house ad's buttons are bound to, as a scene's buttons are bound to a
// component's: CloseAd closes an interstitial, SkipAd skips a video once it allows.
class HouseAdControls : public Component {
public:
    explicit HouseAdControls(HouseAdScreen& screen) : screen_(screen) {}

    void CloseAd();
    void SkipAd();

    // A binding of one of the two operations to this component.
    OperationBinding close() { return {this, &kClose, {}}; }
    OperationBinding skip() { return {this, &kSkip, {}}; }

private:
    static const Operation kClose;
    static const Operation kSkip;
    HouseAdScreen& screen_;
};

}  // namespace furrow
