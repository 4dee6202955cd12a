#include <stdexcept>
#include <string>
#include <utility>

#include "app/FrameDriver.h"
#include "app/FrameSystems.h"
#include "app/GameIcon.h"
#include "app/Installers.h"
#include "app/Options.h"
#include "app/ServiceSet.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserLinkOpener.h"
#else
#include "app/DesktopLinkOpener.h"
#endif
#include "app/WindowDriver.h"
#include "app/WindowMemory.h"
#include "engine/android/ImmersiveModePlugin.h"
#include "engine/android/JavaBridge.h"
#include "engine/android/JavaUiThread.h"
#include "engine/android/PlayerClass.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/LinkOpener.h"
#include "engine/core/NullScreenCapture.h"
#include "engine/core/WindowControl.h"
#include "engine/input/Input.h"
#include "engine/render/DriverShaderCache.h"
#include "engine/render/Fonts.h"
#include "engine/render/NullOverlay.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiSystem.h"
#include "game/state/PrefKeys.h"
#include "game/state/SettingKeys.h"

namespace furrow {

namespace {

// A headless run's time of day starts here and runs with its frames, so runs repeat exactly.
const DateTime kHeadlessStart = DateTime::local(2026, 1, 1, 12, 0, 0);

// The Java bridge stand-in with the player class and the immersive-mode plug-in; on a window,
// immersive mode is borderless full screen, unless the window was given its size (a phone's
// screen to play on): that window keeps it, as a phone's screen keeps its size when its bars hide.
void installJavaBridge(ServiceSet& services, Engine& engine, Window* window, bool sized, FrameSystems& frame) {
    JavaBridge& bridge = services.make<JavaBridge>();
    PlayerClass::define(bridge);
    std::function<void(bool)> fullscreen;
    if (window && !sized) fullscreen = [window](bool on) { window->setFullscreen(on); };
    engine.provide(services.make<ImmersiveModePlugin>(bridge, std::move(fullscreen)));
    engine.provide(bridge);
    frame.javaUiThread = &services.make<JavaUiThread>(bridge);
}

// The window and everything that draws in it. Without a
// window (no display, no OpenGL 3.3) there is nothing to show: the error says why, and the
// runner ends the run before the first scene is built.
Window& installWindow(ServiceSet& services, Engine& engine, const Options& options, FrameSystems& frame) {
#ifdef __EMSCRIPTEN__
    engine.provide<LinkOpener>(services.make<BrowserLinkOpener>(engine.notices()));
#else
    DesktopLinkOpener& links = services.make<DesktopLinkOpener>(engine.notices());
    engine.provide<LinkOpener>(links);
    frame.links = &links;
#endif
    Window::Settings settings;
    settings.width = engine.screen().width;
    settings.height = engine.screen().height;
    settings.windowClass = GameIcon::kWindowClass;
    settings.appId = GameIcon::kAppId;
    settings.icon = GameIcon::picture();
    if (engine.platform().isDevelopmentHost() && !Window::kLaidOutByPage)
        settings = WindowMemory::restore(engine.get<PreferenceStore>(), settings, options.size.has_value());
    // Before the context: the driver reads the setting as it starts.
    if (auto off = DriverShaderCache::turnOffWhereCramped()) engine.log().write(*off);
    Window* window = nullptr;
    try {
        window = &services.make<Window>(settings);
    } catch (const NoDisplayError&) {
        throw std::runtime_error(
            "no display to open a window on; to play without one use --headless (furrow --headless --demo)");
    } catch (const WindowError& e) {
        throw std::runtime_error(std::string("cannot open a window (") + e.what() +
                                 "); to play without one use --headless");
    }
    engine.provide<WindowControl>(*window);
    Fonts& fonts = options.fontsDir.empty() ? services.make<Fonts>() : services.make<Fonts>(options.fontsDir);
    RenderRegistry& registry = services.make<RenderRegistry>();
    engine.provide(registry);
    Renderer& renderer = services.make<Renderer>(engine, *window, registry, fonts);
    // The command line's scale, else the player's setting: always sharp, or adapting.
    engine.screen().renderScale = options.renderScale;
    if (!options.renderScale && engine.get<PreferenceStore>().getInt(keys::RenderScale) == 1)
        engine.screen().renderScale = 1.0f;
    engine.provide(renderer);
    renderer.setFolder(options.screenshots);
    engine.provide<ScreenCapture>(renderer);
    engine.provide<Overlay>(renderer);
    frame.renderer = &renderer;
    return *window;
}

// A run without a window has nothing to show, draw or capture: null stand-ins take those
// places. The render registry is kept up as in a window, with nothing drawing from it.
void installNoWindow(ServiceSet& services, Engine& engine) {
    engine.provide<LinkOpener>(services.make<LinkOpener>());
    engine.provide<WindowControl>(services.make<WindowControl>());
    engine.provide(services.make<RenderRegistry>());
    engine.provide<Overlay>(services.make<NullOverlay>());
    engine.provide<ScreenCapture>(services.make<NullScreenCapture>());
}

}  // namespace

std::unique_ptr<FrameDriver> installPresentation(ServiceSet& services, Engine& engine, const Options& options,
                                                 FrameSystems& frame) {
    UiSystem& ui = services.make<UiSystem>(engine);
    engine.provide(ui);
    Window* window = options.headless ? nullptr : &installWindow(services, engine, options, frame);
    if (!window) installNoWindow(services, engine);
    std::unique_ptr<AudioBackend> sound = window ? AudioSystem::openDevice(engine.log())
                                                 : std::make_unique<NullAudioBackend>();
    AudioSystem& audio = services.make<AudioSystem>(engine, std::move(sound));
    const PreferenceStore& store = engine.get<PreferenceStore>();
    if (store.hasKey(keys::settings::SoundLevel)) audio.setSoundLevel(store.getFloat(keys::settings::SoundLevel));
    engine.provide(audio);
    frame.ui = &ui;
    frame.audio = &audio;
    installJavaBridge(services, engine, window, options.size.has_value(), frame);
    if (!window) {
        engine.clock() = Clock(kHeadlessStart, engine.time());
        return std::make_unique<HeadlessDriver>(options.fps);
    }
    return std::make_unique<WindowDriver>(engine, *window, engine.get<Input>());
}

}  // namespace furrow
