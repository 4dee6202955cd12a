#include "engine/render/Environment.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderRegistry.h"

namespace furrow {

void Environment::onEnable() {
    if (auto* r = engine().find<RenderRegistry>()) r->addEnvironment(*this);
}

void Environment::onDisable() {
    if (auto* r = engine().find<RenderRegistry>()) r->removeEnvironment(*this);
}

}  // namespace furrow
