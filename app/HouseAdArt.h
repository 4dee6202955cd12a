#pragma once
#include <string>

#include "engine/ads/AdPosition.h"
#include "engine/ads/AdSize.h"

namespace furrow {

class Button;
class GameObject;
class UiBuilder;
class UiText;

// The house ads' pictures, made of the game's own look: one of its red tractors, or the combine
// harvester, in a field under a morning sky, a line about one of its levels, and a clear "AD" mark.
struct HouseAdArt {
    enum class Machine { Tractor, Combine };

    // Above every scene's UI: the banner, and over it the full-screen ad.
    static constexpr int kBannerOrder = 1000;
    static constexpr int kFullScreenOrder = 1001;

    struct FullScreen {
        GameObject* root = nullptr;
        UiText* kind = nullptr;  // "AD", "VIDEO AD", "REWARDED VIDEO"
        UiText* headline = nullptr;
        UiText* line = nullptr;
        UiText* source = nullptr;  // which network served it
        // The machine the pitch is about stands in the field (and drives across it during a
        // video); the other is hidden.
        GameObject* tractor = nullptr;
        GameObject* combine = nullptr;
        GameObject* machine(Machine m) const { return m == Machine::Combine ? combine : tractor; }
        GameObject* progress = nullptr;  // the video's bar (hidden for an interstitial)
        GameObject* progressFill = nullptr;
        UiText* timeLeft = nullptr;
        Button* close = nullptr;
        Button* skip = nullptr;
        UiText* skipLabel = nullptr;
    };

    // What the card says about one of the levels; they take turns.
    struct Pitch {
        const char* headline;
        const char* line;
        Machine machine = Machine::Tractor;  // the one it shows
    };
    static const Pitch& pitch(int turn);

    // Persistent roots, built inactive.
    static FullScreen buildFullScreen(UiBuilder& ui);
    static GameObject& buildBanner(UiBuilder& ui);
    // Sizes and places the banner for the network's size and position.
    static void placeBanner(GameObject& banner, AdSize size, AdPosition position);
};

}  // namespace furrow
