/*
 * Checks how AdSettings turns JSON into settings for the three ad services and how it refuses bad
 * input. Parsing lays the given members over built-in defaults, while a wrong type, name or range
 * ends in a SceneError that names the file and the member. Loading from disk is checked with a
 * missing file and a real one.
 */
#include <gtest/gtest.h>

#include "engine/ads/AdSettings.h"
#include "engine/core/SceneError.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

TEST(AdSettingsTest, WhatTheFileLeavesOutKeepsItsDefault) {
    const AdSettings defaults;
    EXPECT_FLOAT_EQ(defaults.admob.loadSeconds, 1.5f);
    EXPECT_EQ(defaults.audience.fill, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(defaults.video.loadSeconds, 2.0f);
    EXPECT_TRUE(defaults.video.supported);
    EXPECT_EQ(defaults.video.result, ShowResult::Finished);

    // Defaults hold member by member: audience gives its fill and error and still keeps its 1.5
    // seconds, and admob, absent here, keeps everything. A loadSeconds of 0 is a valid value and
    // replaces the default 2.
    const AdSettings s = AdSettings::parse(
        R"({"audience": {"fill": [false, true], "error": "No fill here"}, "video": {"supported": false, "result": "Skipped", "loadSeconds": 0}})",
        "ads.json");
    EXPECT_FLOAT_EQ(s.admob.loadSeconds, 1.5f);
    EXPECT_EQ(s.admob.fill, std::vector<bool>{true});
    EXPECT_EQ(s.audience.fill, (std::vector<bool>{false, true}));
    EXPECT_EQ(s.audience.error, "No fill here");
    EXPECT_FLOAT_EQ(s.audience.loadSeconds, 1.5f);
    EXPECT_FALSE(s.video.supported);
    EXPECT_EQ(s.video.result, ShowResult::Skipped);
    EXPECT_FLOAT_EQ(s.video.loadSeconds, 0.0f);
    EXPECT_EQ(AdSettings::parse("{}", "ads.json").video.fill, std::vector<bool>{true});
}

TEST(AdSettingsTest, BadFilesAreRefusedWithTheirPlaceAndReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {
             Case{"[]", "error: ads.json: /: expected an object, got an array"},
             Case{R"({"admob": 3})", "error: ads.json: /admob: expected an object, got an integer (3)"},
             Case{R"({"chartboost": {}})", "error: ads.json: /chartboost: unknown member \"chartboost\""},
             Case{R"({"admob": {"supported": true}})",
                  "error: ads.json: /admob/supported: unknown member \"supported\""},
             Case{R"({"admob": {"loadSeconds": "1"}})",
                  "error: ads.json: /admob/loadSeconds: expected a number, got a string"},
             Case{R"({"admob": {"loadSeconds": -1}})",
                  "error: ads.json: /admob/loadSeconds: expected 0 to 3600 seconds"},
             Case{R"({"audience": {"fill": []}})",
                  "error: ads.json: /audience/fill: expected a list of one or more booleans, got an array"},
             Case{R"({"audience": {"fill": [true, 1]}})",
                  "error: ads.json: /audience/fill/1: expected a boolean, got an integer (1)"},
             Case{R"({"video": {"error": null}})", "error: ads.json: /video/error: expected a string, got null"},
             Case{R"({"video": {"result": "Done"}})",
                  "error: ads.json: /video/result: expected \"Finished\", \"Skipped\" or \"Failed\", got \"Done\""},
             Case{"{\"video\": {\n  \"supported\": tru}}", "error: ads.json: /: invalid JSON at line 2, column 19"},
         }) {
        try {
            AdSettings::parse(c.text, "ads.json");
            // Reached only when parse returns without throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const SceneError& e) {
            // A backward search from position 0 can match only at the start, so 0 means the
            // message begins with the expected text; what follows it is not compared.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

TEST(AdSettingsTest, AMissingFileSaysSo) {
    TempDir dir;
    EXPECT_THROW(AdSettings::load(dir / "none.json"), SceneError);
    writeFile(dir / "ads.json", R"({"admob": {"fill": [false]}})");
    EXPECT_EQ(AdSettings::load(dir / "ads.json").admob.fill, std::vector<bool>{false});
}

}  // namespace
}  // namespace furrow::test
