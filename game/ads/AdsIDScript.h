#pragma once

namespace furrow {

// Settings shared by the screens for the run of the app.
struct AdsIDScript {
    // The last level as the richer result screen and the skip-level offer count it.
    static constexpr int totalLevel = 15;
};

}  // namespace furrow
