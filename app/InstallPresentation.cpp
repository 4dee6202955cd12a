#include "app/FrameDriver.h"
#include "app/Installers.h"
#include "app/Options.h"
#include "app/ServiceSet.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace furrow {

std::unique_ptr<FrameDriver> installPresentation(ServiceSet& services, Engine& engine, const Options& options) {
    UiSystem& ui = services.make<UiSystem>(engine);
    engine.provide(ui);
    engine.addSystem(ui);
    return std::make_unique<HeadlessDriver>(options.fps);
}

}  // namespace furrow
