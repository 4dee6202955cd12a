#include <stdexcept>
#include <string>
#include <utility>

#include "app/FrameDriver.h"
#include "app/Installers.h"
#include "app/Options.h"
#include "app/ServiceSet.h"
#include "app/DesktopLinkOpener.h"
#include "app/WindowDriver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/android/ImmersiveModePlugin.h"
#include "engine/android/JavaBridge.h"
#include "engine/android/PlayerClass.h"
#include "engine/core/Engine.h"
#include "engine/core/LinkOpener.h"
#include "engine/input/Input.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"

namespace furrow {

namespace {

// Makes a service the windowed run cannot do without. When it cannot be made (no display, no
// OpenGL 3.3, no fonts) there is nothing to show: the error says why, with a hint, and the
// runner ends the run before the first scene is built.
template <class T, class... Args>
T& makeOrFail(ServiceSet& services, const char* hint, Args&&... args) {
    try {
        return services.make<T>(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(e.what()) + hint);
    }
}

// The Java bridge stand-in with the player class and the immersive-mode plug-in; on a window,
// immersive mode is borderless full screen.
void installJavaBridge(ServiceSet& services, Engine& engine, Window* window) {
    JavaBridge& bridge = services.make<JavaBridge>();
    PlayerClass::define(bridge);
    std::function<void(bool)> fullscreen;
    if (window) fullscreen = [window](bool on) { window->setFullscreen(on); };
    engine.provide(services.make<ImmersiveModePlugin>(bridge, std::move(fullscreen)));
    engine.provide(bridge);
    engine.addSystem(bridge);
}

}  // namespace

std::unique_ptr<FrameDriver> installPresentation(ServiceSet& services, Engine& engine, const Options& options) {
    UiSystem& ui = services.make<UiSystem>(engine);
    engine.provide(ui);
    if (options.headless) {
        engine.provide<LinkOpener>(services.make<LinkOpener>());
        AudioSystem& audio = services.make<AudioSystem>(engine, std::make_unique<NullAudioBackend>());
        engine.provide(audio);
        engine.addSystem(ui);
        engine.addSystem(audio);
        installJavaBridge(services, engine, nullptr);
        return std::make_unique<HeadlessDriver>(options.fps);
    }
    engine.provide<LinkOpener>(services.make<DesktopLinkOpener>());
    Window::Settings settings;
    settings.width = engine.screen().width;
    settings.height = engine.screen().height;
    Window& window =
        makeOrFail<Window>(services, "\nfurrow: there is no display to open a window on; use --headless to run without one", settings);
    Fonts& fonts = makeOrFail<Fonts>(services, "");
    engine.provide(fonts);
    RenderRegistry& registry = services.make<RenderRegistry>();
    engine.provide(registry);
    Renderer& renderer = makeOrFail<Renderer>(services, "", engine, window, registry, &fonts);
    engine.provide(renderer);
    engine.provide<ScreenCapture>(renderer);
    engine.provide<Overlay>(renderer);
    AudioSystem& audio = services.make<AudioSystem>(engine, AudioSystem::openDevice(engine.log()));
    engine.provide(audio);
    engine.addSystem(renderer);
    engine.addSystem(ui);
    engine.addSystem(audio);
    installJavaBridge(services, engine, &window);
    return std::make_unique<WindowDriver>(engine, window, engine.get<Input>());
}

}  // namespace furrow
