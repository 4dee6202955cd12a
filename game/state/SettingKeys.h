#pragma once

// The desktop's own settings in the preference store, beside the keys that carry the game's
// progress. Their names hold a dot, which no key of the game's own table does, so they can never
// meet one of those.
namespace furrow::keys::settings {

// The window in window units, as the player left it (its windowed size and place, even while
// it is full screen), and whether it was full screen.
inline constexpr const char* WindowWidth = "furrow.window.width";
inline constexpr const char* WindowHeight = "furrow.window.height";
inline constexpr const char* WindowX = "furrow.window.x";
inline constexpr const char* WindowY = "furrow.window.y";
inline constexpr const char* Fullscreen = "furrow.window.fullscreen";
// The player's sound level, a float 0..1 (the game's own "volume" key is its mute).
inline constexpr const char* SoundLevel = "furrow.sound.level";
// Whether the field shows the guide to the next pass, an int: 0 off, 1 (or absent) on.
inline constexpr const char* GuideLines = "furrow.guide.lines";

}  // namespace furrow::keys::settings
