/*
 * Each call replaces the whole wait, keeping the line that asked so a later failure can name it.
 */
#include "app/ScriptContext.h"

#include "engine/core/Engine.h"

namespace furrow {

void ScriptContext::waitFrames(long long frames) { wait = {ScriptWait::Kind::Frames, frames, 0.0, {}, {}, line}; }

void ScriptContext::waitSeconds(double seconds) {
    // An absolute end on the unscaled clock, so timeScale does not stretch it.
    wait = {ScriptWait::Kind::Seconds, 0, engine.time().unscaledTime + seconds, {}, {}, line};
}

void ScriptContext::waitForScene(const std::string& scene, double seconds, const std::string& limit) {
    wait = {ScriptWait::Kind::Scene, 0, engine.time().unscaledTime + seconds, scene, limit, line};
}

}  // namespace furrow
