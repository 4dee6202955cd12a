#pragma once
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ads/AdScreen.h"
#include "game/ads/AdManager.h"
#include "game/platform/GameServices.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {

// A scene "Ads" that carries an ad manager with the given settings (a JSON object's members),
// over the local test networks as `ads` sets them, with the log kept in a file so that a test
// can count its lines.
class AdsFixture : public GameFixture {
protected:
    explicit AdsFixture(const AdSettings& ads = {}) : GameFixture(false, PlatformKind::Desktop, false, 1280, 720, ads) {
        engine->log().openFile(dir / "log.txt");
        scene("Other", R"({"objects": []})");
    }
    void managerScene(const std::string& settings) {
        scene("Ads", R"({"objects": [{"name": "AdManager", "components": [{"type": "AdManager")" +
                         (settings.empty() ? "" : ", " + settings) + "}]}]}");
        load("Ads");
        frames(1);
    }
    AdManager& manager() { return *AdManager::Instance(engine->get<GameServices>()); }
    std::vector<std::string> lines() {
        engine->log().flush();
        std::vector<std::string> out;
        std::istringstream in(readFile(dir / "log.txt"));
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // The lines written since the last call.
    std::vector<std::string> fresh() {
        std::vector<std::string> all = lines();
        std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(read_, all.size())), all.end());
        read_ = all.size();
        return out;
    }
    long count(const std::vector<std::string>& in, const std::string& line) {
        return std::count(in.begin(), in.end(), line);
    }
    bool contains(const std::vector<std::string>& in, const std::string& part) {
        return std::any_of(in.begin(), in.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::optional<AdScreen::Kind> shown() { return engine->get<AdScreen>().showing(); }

private:
    size_t read_ = 0;
};

}  // namespace furrow::test
