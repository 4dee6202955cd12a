/*
 * Splits a script's text into commands that remember their line numbers. Script::load reads the
 * file, up to a size limit, and gives the text to Script::parse, which passes each line through
 * splitWords.
 */
#include "app/Script.h"

#include <sstream>

#include "engine/core/GivenFile.h"

namespace furrow {

static std::vector<std::string> splitWords(const std::string& line, int number) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // A carriage return counts as a blank, so files with CRLF line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash before any other character stays as it is: "a\b" keeps all three.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) throw ScriptFailure(number, "unterminated quoted text", 2);
            // Added even when empty: "" is a word of its own.
            words.push_back(std::move(word));
        } else {
            // Quotes and # count only at a word's start, so a#b is one word.
            const size_t end = line.find_first_of(" \t\r", i);
            words.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
            i = end == std::string::npos ? line.size() : end;
        }
    }
    return words;
}

Script Script::parse(const std::string& text) {
    Script s;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so messages give the file's own line.
        ++number;
        auto words = splitWords(line, number);
        if (!words.empty()) s.commands_.push_back({number, std::move(words)});
    }
    return s;
}

Script Script::load(const std::filesystem::path& file) {
    // Far longer than any script written by hand or by a recorder.
    constexpr std::size_t kMaxFileBytes = 4 * GivenFile::kMiB;
    try {
        return parse(GivenFile::read(file, kMaxFileBytes));
    } catch (const GivenFile::Refused& e) {
        throw std::runtime_error("cannot read the script " + file.string() + ": " + e.what());
    }
}

}  // namespace furrow
