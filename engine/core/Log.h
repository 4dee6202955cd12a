#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

namespace furrow {

// The platform log: plain lines with no prefix, to standard error or a file. It remembers which
// lines it has seen so that scripts can ask for them. Lines are written out together when the
// engine's frame ends (flush()): some are written every frame, and standard error writes each
// piece of a line at once.
class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Sends lines to `file` instead of standard error; throws std::runtime_error when it cannot be opened.
    void openFile(const std::filesystem::path& file);
    void write(std::string_view line);
    // A warning about bad data that is none of the game's log lines: standard error, prefixed
    // "furrow: ", whatever the log goes to; scripts do not see it.
    void warn(std::string_view line);
    bool seen(std::string_view line) const;
    void forgetSeen() { seen_.clear(); }
    void flush();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::FILE* out_;
    bool ownsOut_ = false;
    std::string unwritten_;
    std::unordered_set<std::string, Hash, std::equal_to<>> seen_;
};

}  // namespace furrow
