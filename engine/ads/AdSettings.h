#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ads/ShowResult.h"

namespace furrow {

// How one local test network behaves: each load takes `loadSeconds` of unscaled time, then
// fills or fails by the next entry of `fill` (taken in turn, repeating), failing with `error`.
struct TestNetworkSettings {
    float loadSeconds = 1.5f;
    std::vector<bool> fill{true};
    std::string error = "No fill";
};

// The video-ad service also says whether the device supports it, and how a video that the
// player does not skip ends: watched (Finished), counted as skipped, or failed to play.
struct VideoServiceSettings : TestNetworkSettings {
    VideoServiceSettings() { loadSeconds = 2.0f; }
    bool supported = true;
    ShowResult result = ShowResult::Finished;
};

// The behaviour of the three local test networks: the `--ads` file, or these defaults. The
// file is one object with up to three members, "admob", "audience" and "video", each with any of
// "loadSeconds", "fill" and "error" ("video" also "supported" and "result"); what it leaves
// out keeps its default.
struct AdSettings {
    // Loads take at most this long.
    static constexpr float kLongestLoad = 3600.0f;

    TestNetworkSettings admob;
    TestNetworkSettings audience;
    VideoServiceSettings video;

    // Throws SceneError ("error: FILE: /json/path: reason") for bad text; `file` names it there.
    static AdSettings parse(const std::string& text, const std::string& file);
    static AdSettings load(const std::filesystem::path& file);
};

}  // namespace furrow
