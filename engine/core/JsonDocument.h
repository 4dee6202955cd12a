#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace furrow {

// Parses a data file's text; bad JSON throws SceneError naming the file, the line and the column.
nlohmann::json parseJsonDocument(const std::string& text, const std::string& file);

}  // namespace furrow
