#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

namespace furrow {

// The platform log: plain lines with no prefix, to standard error or a file. It remembers which
// lines it has seen so that scripts can ask for them. Lines are written out together when the
// engine's frame ends (flush()): some are written every frame, and standard error writes each
// piece of a line at once. A write that fails (a full disk) is noticed: standard error says so
// once, a file is cut back to its last whole line, and the lines are kept (the latest, up to a
// bound) and written when the log can be written again, with a line that counts any lost.
class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Sends lines to `file` instead of standard error, after what it already holds: a log is
    // never emptied, and a link is not followed to another file. Throws std::runtime_error when
    // it cannot be opened, or holds something other than text.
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
    bool writeOut(const std::string& text);
    void keepWithin(size_t bytes);
    std::string shownName() const;

    int fd_;
    bool ownsFd_ = false;
    std::filesystem::path file_;
    std::string unwritten_;
    // Lines dropped while the log could not be written, and why it could not.
    size_t lost_ = 0;
    std::string failure_;
    std::unordered_set<std::string, Hash, std::equal_to<>> seen_;
};

}  // namespace furrow
