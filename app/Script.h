#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/PrintableText.h"

namespace furrow {

// A script line that cannot run, or an expectation that failed: the message starts with
// "script:LINE: " and `status` is the program's exit status (2 bad script, 1 failed expectation).
class ScriptFailure : public std::runtime_error {
public:
    ScriptFailure(int line, const std::string& message, int status)
        : std::runtime_error("script:" + std::to_string(line) + ": " + printableText(message)), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

// An automation script: one command a line, words split by spaces, "double quotes" for a text
// with spaces (\" and \\ inside), # to the end of the line is a comment.
struct ScriptCommand {
    int line = 0;
    std::vector<std::string> words;
};

class Script {
public:
    static Script parse(const std::string& text);
    // Throws std::runtime_error naming the file when it cannot be read.
    static Script load(const std::filesystem::path& file);
    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace furrow
