/*
 * Ties the scene's sun, sky and fog settings to the engine: describe lists the type and its fields
 * by name, and enabling or disabling the component adds it to or takes it from the RenderRegistry.
 */
#include "engine/render/Environment.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderRegistry.h"

namespace furrow {

void Environment::describe(ComponentRegistry& registry) {
    // The names are plain strings, so renaming a member leaves the registered name as it was.
    registry.add<Environment>("Environment")
        .field("sunDirection", &Environment::sunDirection)
        .field("sunColor", &Environment::sunColor)
        .field("sunIntensity", &Environment::sunIntensity)
        .field("ambientSky", &Environment::ambientSky)
        .field("ambientGround", &Environment::ambientGround)
        .field("ambientIntensity", &Environment::ambientIntensity)
        .field("skyTop", &Environment::skyTop)
        .field("skyHorizon", &Environment::skyHorizon)
        .field("fogColor", &Environment::fogColor)
        .field("fogDensity", &Environment::fogDensity)
        .field("shadowDistance", &Environment::shadowDistance);
}

void Environment::onEnable() { engine().get<RenderRegistry>().addEnvironment(*this); }

// Undoes onEnable with the same object, keeping the two calls paired.
void Environment::onDisable() { engine().get<RenderRegistry>().removeEnvironment(*this); }

}  // namespace furrow
