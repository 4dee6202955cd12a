#include "engine/core/Scenes.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Notices.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"

namespace furrow {

void Scenes::loadNow(const std::string& name) {
    // Build first: bad data leaves the running scene as it is.
    auto roots = loader_.build(name);
    world_.destroyScene();
    current_ = name;
    ++loads_;
    world_.commitStaged(roots);
}

void Scenes::performPending() {
    if (pending_.empty()) return;
    const std::string name = std::move(pending_);
    pending_.clear();
    // A scene the game asks for but does not ship keeps the player where they are instead of
    // ending the game; bad data in a scene that exists still stops.
    if (!loader_.hasScene(name)) {
        log_.write("there is no scene \"" + name + "\"; staying in " + current_);
        notices_.show("\"" + name + "\" could not be opened: the game's files lack it.");
        world_.forEachRunning([&name](Component& c) { c.onSceneLoadFailed(name); });
        return;
    }
    loadNow(name);
}

}  // namespace furrow
