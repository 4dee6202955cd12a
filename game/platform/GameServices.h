#pragma once
#include <functional>

#include "engine/core/Platform.h"

namespace furrow {

class AdMobAds;
class AudienceNetwork;
class AudioSystem;
class Clock;
class Component;
class Input;
class JavaBridge;
class LinkOpener;
class Log;
class Notices;
class PhysicsQueries;
class PreferenceStore;
class Scenes;
class UiQueries;
class ScreenCapture;
class VideoAds;
class WindowControl;
class World;
struct GameTime;
struct Screen;

// Everything of the engine and the device that game code uses, in one table. Every entry is
// always there: where a machine lacks the device the program puts a null one in its place (no
// window: a capture with nothing to save, a window that shows nothing and links that open
// nowhere; no sound card: silent audio; no phone: the Java bridge's stand-in). A test fills the
// table from the parts it needs.
struct GameServices {
    PreferenceStore& store;
    const Input& input;
    // What lies on the screen: whether the UI takes a pointer, whether a dialog covers it.
    const UiQueries& ui;
    PhysicsQueries& physics;
    AudioSystem& audio;
    // The scene objects, and the scenes loaded by name.
    World& world;
    Scenes& scenes;
    LinkOpener& links;
    Log& log;
    // Short messages for the player, shown over the screen.
    Notices& notices;
    GameTime& time;
    Screen& screen;
    ScreenCapture& capture;
    // The window's size, place and full screen; a run without one has the null window.
    WindowControl& window;
    JavaBridge& android;
    // The time of day.
    Clock& clock;
    // The three ad networks' SDKs.
    AdMobAds& admob;
    AudienceNetwork& audience;
    VideoAds& video;
    Platform platform;
    std::function<void()> quit;
};

// The table of the engine the component runs in.
GameServices& services(const Component& component);
// Its preference store.
PreferenceStore& prefs(const Component& component);

}  // namespace furrow
