#pragma once

// Every preference key the game reads or writes. Keys are case-sensitive.
namespace furrow::keys {

inline constexpr const char* Level = "Level";                  // int: the level played or about to be played
inline constexpr const char* UnlockedLevel = "UnlockedLevel";  // int: the highest open level
inline constexpr const char* Vehicle = "Vehicle";              // int: the chosen vehicle, 1 to 4
inline constexpr const char* Vehicle1 = "Vehicle1";            // int: 1 = owned
inline constexpr const char* Vehicle2 = "Vehicle2";
inline constexpr const char* Vehicle3 = "Vehicle3";
inline constexpr const char* Vehicle4 = "Vehicle4";
inline constexpr const char* TotalEarning = "TotalEarning";  // int: cash, never below 0
inline constexpr const char* Earning = "Earning";            // int: earnings of the level just ended
inline constexpr const char* Time = "Time";                  // int: seconds left of the level just ended
inline constexpr const char* GameOver = "GameOver";          // string: outcome of the level just ended
inline constexpr const char* RateUs = "RateUs";              // int: 1 once a rating link was followed
inline constexpr const char* Tilt = "Tilt";                  // int: 1 = tilt steering
inline constexpr const char* Volume = "volume";              // int: 1 = muted by the player
inline constexpr const char* RenderScale = "renderScale";    // int: 1 = the 3D scene always at full resolution
inline constexpr const char* Setting = "setting";            // int: 1 once the settings panel opened by itself
inline constexpr const char* NextTarget = "NextTarget";      // int: the route counter
inline constexpr const char* Rotatespeed = "Rotatespeed";    // float: degrees the driven wheel turned last frame
inline constexpr const char* CaptureScreenshot = "capturescreenshot";  // int: screenshot counter
inline constexpr const char* Tractor = "Tractor";                      // int: the minimal chooser's selection
inline constexpr const char* OvantAd = "ovantad";                      // int: read for a log line only
inline constexpr const char* GameOverScene = "GameOverScene";          // int: result screens shown
inline constexpr const char* FreeCash = "freeCash";                    // int: 0/1 toggle
inline constexpr const char* FreeCashAdds = "FreeCashAdds";            // int
inline constexpr const char* SaveMe = "SaveMe";                        // int: 0/1 toggle
inline constexpr const char* ButtonEnabled = "ButtonEnabled";          // int: 1 while a free-cash cool-down runs
inline constexpr const char* FreeCashStart =
    "FreeCashStart";  // string: packed start of the running free-cash cool-down, else empty

}  // namespace furrow::keys

// The outcomes saved under "GameOver".
namespace furrow::outcomes {

inline constexpr const char* LevelComplete = "LevelComplete";
inline constexpr const char* Crash = "Crash";
inline constexpr const char* TimeUp = "TimeUp";
inline constexpr const char* LevelSkipped = "LevelSkipped";

}  // namespace furrow::outcomes
