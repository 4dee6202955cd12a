#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace furrow {

Log::Log() : out_(stderr) {}

Log::~Log() {
    flush();
    if (ownsOut_) std::fclose(out_);
}

namespace {

// A log is text: an existing file that holds a NUL byte near its start is something else (a
// database, a picture, a program) and is not to be truncated.
bool holdsBinary(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    char head[4096];
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return std::memchr(head, '\0', n) != nullptr;
}

}  // namespace

void Log::openFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) && holdsBinary(file))
        throw std::runtime_error("cannot use " + file.string() + " as the log: it exists and is not a log (it holds binary data)");
    std::FILE* f = std::fopen(file.c_str(), "w");
    if (!f) throw std::runtime_error("cannot open log file " + file.string() + ": " + std::strerror(errno));
    flush();
    if (ownsOut_) std::fclose(out_);
    out_ = f;
    ownsOut_ = true;
}

void Log::write(std::string_view line) {
    constexpr size_t kMostUnwritten = 64 * 1024;
    unwritten_ += line;
    unwritten_ += '\n';
    if (unwritten_.size() > kMostUnwritten) flush();
    if (seen_.find(line) == seen_.end()) seen_.emplace(line);
}

void Log::warn(std::string_view line) {
    flush();
    std::fprintf(stderr, "furrow: %.*s\n", static_cast<int>(line.size()), line.data());
}

bool Log::seen(std::string_view line) const { return seen_.find(line) != seen_.end(); }

void Log::flush() {
    std::fwrite(unwritten_.data(), 1, unwritten_.size(), out_);
    unwritten_.clear();
    std::fflush(out_);
}

}  // namespace furrow
