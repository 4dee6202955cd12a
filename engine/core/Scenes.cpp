#include "engine/core/Scenes.h"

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
    loadNow(name);
}

}  // namespace furrow
