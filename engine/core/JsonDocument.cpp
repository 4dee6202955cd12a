#include "engine/core/JsonDocument.h"

#include <optional>

#include "engine/core/SceneError.h"

namespace furrow {

namespace {

// Deeper than any real data file nests, so that a hostile or broken one is refused before it
// can exhaust the stack.
constexpr int kMaxJsonDepth = 256;

std::string lineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the text first nests deeper than kMaxJsonDepth (the byte of that bracket), if it does.
std::optional<size_t> tooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

nlohmann::json parseJsonDocument(const std::string& text, const std::string& file) {
    // JSON is text: a NUL byte is no part of it, and what follows one is not to be ignored.
    if (const size_t nul = text.find('\0'); nul != std::string::npos)
        throw SceneError(file, "",
                         "invalid JSON at " + lineAndColumn(text, nul) + ": a NUL byte (a data file is text)");
    if (const auto at = tooDeep(text))
        throw SceneError(file, "",
                         "invalid JSON at " + lineAndColumn(text, *at) + ": nested more than " +
                             std::to_string(kMaxJsonDepth) + " deep");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        const size_t cut = what.find("parse error");
        if (cut != std::string::npos) what = what.substr(cut);
        throw SceneError(file, "", "invalid JSON at " + lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + what);
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double, say: the parser names it but not where it is.
        std::string what = e.what();
        const size_t cut = what.find("] ");
        throw SceneError(file, "", "invalid JSON: " + (cut == std::string::npos ? what : what.substr(cut + 2)));
    }
}

}  // namespace furrow
