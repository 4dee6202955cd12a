/*
 * Puts the run's services together in the order they need each other: input, simulation,
 * presentation, ads, and last the bundle of references that the game's own code uses. Each
 * installer adds its services to the engine and its per-frame systems to a shared FrameSystems,
 * from which the frame order is made at the end.
 */
#include "app/FrameDriver.h"
#include "app/FrameSystems.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserStoreSync.h"
#endif
#include "app/Installers.h"
#include "app/ServiceSet.h"
#include "app/StoreFrames.h"
#include "engine/ads/AdMobAds.h"
#include "engine/ads/AdScreen.h"
#include "engine/ads/AudienceNetwork.h"
#include "engine/ads/VideoAds.h"
#include "engine/android/JavaBridge.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/LinkOpener.h"
#include "engine/core/ScreenCapture.h"
#include "engine/core/WindowControl.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderRegistry.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiSystem.h"
#include "game/platform/GameServices.h"

namespace furrow {

// Looks up everything the bundle refers to, so it has to come after the other installers. The quit
// function keeps a reference to the engine and must not be called once that is gone.
void installGameServices(ServiceSet& services, Engine& engine) {
    engine.provide(services.make<GameServices>(GameServices{
        .store = engine.get<PreferenceStore>(),
        .input = engine.get<Input>(),
        .ui = engine.get<UiSystem>(),
        .physics = engine.get<PhysicsWorld>(),
        .volume = engine.get<AudioSystem>(),
        .objects = engine.world(),
        .scenes = engine.scenes(),
        .links = engine.get<LinkOpener>(),
        .log = engine.log(),
        .notices = engine.notices(),
        .time = engine.time(),
        .screen = engine.screen(),
        .capture = engine.get<ScreenCapture>(),
        .window = engine.get<WindowControl>(),
        .android = engine.get<JavaBridge>(),
        .clock = engine.clock(),
        .admob = engine.get<AdMobAds>(),
        .audience = engine.get<AudienceNetwork>(),
        .video = engine.get<VideoAds>(),
        .platform = engine.platform(),
        .quit = [&engine] { engine.quit(); },
    }));
}

namespace {

// Looks up each listed type from left to right and drops the result: the lookup itself is the
// check.
template <class... Service>
void requireEach(const Engine& engine) {
    (engine.get<Service>(), ...);
}

}  // namespace

// A service that a run cannot do without belongs in this list, so that its absence shows at the
// start and not in the middle of play.
void requireServices(const Engine& engine) {
    requireEach<PreferenceStore, Input, PhysicsWorld, RenderRegistry, Overlay, ScreenCapture, WindowControl, LinkOpener,
                UiSystem, AudioSystem, JavaBridge, AdScreen, AdMobAds, AudienceNetwork, VideoAds, GameServices>(engine);
}

// Expects the preference store and the notices to be in the engine already, as they are used
// before the first installer runs.
std::unique_ptr<FrameDriver> installServices(ServiceSet& services, Engine& engine, const Options& options,
                                             const AdSettings& ads) {
    FrameSystems frame;
    frame.store = &services.make<StoreFrames>(engine.get<PreferenceStore>(), engine.notices());
#ifdef __EMSCRIPTEN__
    frame.storeCopy = &services.make<BrowserStoreSync>(engine.get<PreferenceStore>());
#endif
    installInput(services, engine, options, frame);
    installSimulation(services, engine, options, frame);
    std::unique_ptr<FrameDriver> driver = installPresentation(services, engine, options, frame);
    installAds(services, engine, ads, frame);
    installGameServices(services, engine);
    requireServices(engine);
    // Taken only now, when the installers have filled in their systems.
    engine.setFrameOrder(frame.order());
    return driver;
}

}  // namespace furrow
