/*
 * Turns the JSON text of an ad settings file into an AdSettings value. load reads the file under a
 * size limit and hands its text to parse, which starts from the defaults and overwrites just the
 * members it finds. Each object's member names are checked before its values are read, so a
 * misspelt name is an error instead of a silently kept default.
 */
#include "engine/ads/AdSettings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>

#include "engine/core/FieldReader.h"
#include "engine/core/GivenFile.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/SceneError.h"

namespace furrow {

namespace {

// A settings file is a few lines; far more is not one.
constexpr std::size_t kMaxFileBytes = GivenFile::kMiB;

// Runs before member on the same reader, since it also makes sure that the value is an object with
// keys to list.
void onlyMembers(const FieldReader& r, std::initializer_list<const char*> allowed) {
    r.expect(r.isObject(), "an object");
    for (const std::string& key : r.keys()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) r.at(key).fail("unknown member \"" + key + "\"");
    }
}

// Empty means the key is absent and the caller leaves the default alone; a present value still has
// to pass the caller's typed read.
std::optional<FieldReader> member(const FieldReader& r, const char* key) {
    const std::vector<std::string> keys = r.keys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return std::nullopt;
    return r.at(key);
}

void readNetwork(const FieldReader& r, TestNetworkSettings& out) {
    if (const auto v = member(r, "loadSeconds")) {
        out.loadSeconds = v->number();
        if (out.loadSeconds < 0.0f || out.loadSeconds > AdSettings::kLongestLoad)
            v->fail("expected 0 to " + std::to_string(static_cast<int>(AdSettings::kLongestLoad)) + " seconds");
    }
    if (const auto v = member(r, "fill")) {
        v->expect(v->isArray() && v->size() > 0, "a list of one or more booleans");
        // The default list holds one true, which would otherwise stay in front: [false] would
        // become true, false.
        out.fill.clear();
        for (size_t i = 0; i < v->size(); ++i) out.fill.push_back(v->at(i).boolean());
    }
    if (const auto v = member(r, "error")) out.error = v->string();
}

ShowResult readResult(const FieldReader& r) {
    const std::string name = r.string();
    if (name == "Finished") return ShowResult::Finished;
    if (name == "Skipped") return ShowResult::Skipped;
    if (name == "Failed") return ShowResult::Failed;
    r.fail("expected \"Finished\", \"Skipped\" or \"Failed\", got \"" + name + "\"");
}

}  // namespace

AdSettings AdSettings::parse(const std::string& text, const std::string& file) {
    const nlohmann::json doc = parseJsonDocument(text, file);
    const FieldReader top(&doc, std::make_shared<const std::string>(file), "", nullptr, nullptr);
    onlyMembers(top, {"admob", "audience", "video"});
    AdSettings settings;
    for (auto [key, network] : {std::pair{"admob", &settings.admob}, std::pair{"audience", &settings.audience}}) {
        if (const auto r = member(top, key)) {
            onlyMembers(*r, {"loadSeconds", "fill", "error"});
            readNetwork(*r, *network);
        }
    }
    if (const auto r = member(top, "video")) {
        onlyMembers(*r, {"loadSeconds", "fill", "error", "supported", "result"});
        // Fills the inherited part in place, so a video without loadSeconds keeps its own 2
        // seconds, not the 1.5 of the other networks.
        readNetwork(*r, settings.video);
        if (const auto v = member(*r, "supported")) settings.video.supported = v->boolean();
        if (const auto v = member(*r, "result")) settings.video.result = readResult(*v);
    }
    return settings;
}

AdSettings AdSettings::load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = GivenFile::read(file, kMaxFileBytes);
    } catch (const GivenFile::Refused& e) {
        // Callers then handle one error type, whether the file is refused or its text is bad.
        throw SceneError::aboutFile(file.string(), e.what());
    }
    return parse(text, file.string());
}

}  // namespace furrow
