#pragma once
#include <cstdint>
#include <string>

#include "engine/core/SceneRequests.h"

namespace furrow {

class Log;
class Notices;
class SceneLoader;
class World;

// Scenes by name. A load asked for during a frame happens at the end of that frame: the
// current scene's objects go (except those marked persistent) and the named scene is built.
// A scene the game asks for but does not have keeps the player where they are: the log and a
// notice say so, and the running components hear of it (to take down a loading panel).
class Scenes final : public SceneRequests {
public:
    Scenes(World& world, SceneLoader& loader, Log& log, Notices& notices)
        : world_(world), loader_(loader), log_(log), notices_(notices) {}

    void load(std::string name) override { pending_ = std::move(name); }
    // Builds the scene at once (start-up); throws SceneError on bad data.
    void loadNow(const std::string& name);
    void performPending();
    bool loadPending() const { return !pending_.empty(); }
    const std::string& current() const override { return current_; }
    std::uint64_t loadCount() const { return loads_; }
    SceneLoader& loader() { return loader_; }

private:
    World& world_;
    SceneLoader& loader_;
    Log& log_;
    Notices& notices_;
    std::string current_;
    std::string pending_;
    std::uint64_t loads_ = 0;
};

}  // namespace furrow
