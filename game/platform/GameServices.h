#pragma once
#include <functional>

#include "engine/core/Platform.h"

namespace furrow {

class AdMobAds;
class AudienceNetwork;
class Clock;
class Component;
class Input;
class JavaBridge;
class LinkOpener;
class Log;
class Notices;
class PhysicsQueries;
class Preferences;
class SceneObjects;
class SceneRequests;
class ScreenCapture;
class SoundVolume;
class UiQueries;
class VideoAds;
class WindowControl;
struct GameTime;
struct Screen;

// Everything of the engine and the device that game code uses, in one table. An entry is what
// the game asks of a service, never the object that runs the service's part of the frame (a
// scene's objects, not the world that steps them; a volume, not the audio system). Every entry
// is always there: where a machine lacks the device the program puts a null one in its place
// (no window: a capture with nothing to save, a window that shows nothing and links that open
// nowhere; no sound card: silent audio; no phone: the Java bridge's stand-in). A test fills the
// table by hand from the parts it needs.
struct GameServices {
    Preferences& store;
    const Input& input;
    // What lies on the screen: whether the UI takes a pointer, whether a dialog covers it.
    const UiQueries& ui;
    PhysicsQueries& physics;
    // The global volume and the player's sound level.
    SoundVolume& volume;
    // The scene's objects, and the scenes loaded by name.
    SceneObjects& objects;
    SceneRequests& scenes;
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
Preferences& prefs(const Component& component);

}  // namespace furrow
