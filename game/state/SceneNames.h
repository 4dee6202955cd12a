#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// Scenes are loaded by these names; a level's scene is "Level" followed by its number.
namespace furrow::scenes {

inline constexpr const char* Splash = "Splash";
inline constexpr const char* MainMenu = "Main Menu";
inline constexpr const char* VehicleSelection = "Vehicle Selection";
inline constexpr const char* LevelSelection = "Level Selection";
inline constexpr const char* LevelSelectionMinimal = "LevelSelection";
inline constexpr const char* GameOver = "Game Over";

inline std::string level(int number) { return "Level" + std::to_string(number); }

// The number of a level scene's name ("Level7" is 7); nothing for other names, leading zeros
// included, since no level scene is named so.
inline std::optional<int> levelNumber(std::string_view name) {
    constexpr std::string_view prefix = "Level";
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.empty() || digits.front() == '0') return std::nullopt;
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace furrow::scenes
