#pragma once
#include <string>

// Scenes are loaded by these names; a level's scene is "Level" followed by its number.
namespace furrow::scenes {

inline constexpr const char* Splash = "Splash";
inline constexpr const char* MainMenu = "Main Menu";
inline constexpr const char* VehicleSelection = "Vehicle Selection";
inline constexpr const char* LevelSelection = "Level Selection";
inline constexpr const char* LevelSelectionMinimal = "LevelSelection";
inline constexpr const char* GameOver = "Game Over";

inline std::string level(int number) { return "Level" + std::to_string(number); }

}  // namespace furrow::scenes
