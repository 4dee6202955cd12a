#pragma once
#include <stdexcept>
#include <string>

namespace furrow {

// Bad scene data: the file, the JSON pointer inside it and the reason, as one line.
class SceneError : public std::runtime_error {
public:
    SceneError(std::string file, std::string pointer, std::string reason)
        : std::runtime_error("error: " + file + ": " + (pointer.empty() ? "/" : pointer) + ": " + reason),
          file_(std::move(file)), pointer_(std::move(pointer)), reason_(std::move(reason)) {}
    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    std::string pointer_;
    std::string reason_;
};

}  // namespace furrow
