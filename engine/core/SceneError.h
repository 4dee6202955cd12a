#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/PrintableText.h"

namespace furrow {

// Bad scene data: the file, the JSON pointer inside it and the reason, as one printable line.
class SceneError : public std::runtime_error {
public:
    SceneError(const std::string& file, const std::string& pointer, const std::string& reason)
        : SceneError(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + reason, file, pointer, reason) {}
    // A fault of the file as a whole (missing, unreadable, a bad name): no place inside it.
    static SceneError aboutFile(const std::string& file, const std::string& reason) {
        return SceneError(file + ": " + reason, file, "", reason);
    }
    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& reason() const { return reason_; }

private:
    SceneError(const std::string& where, const std::string& file, const std::string& pointer, const std::string& reason)
        : std::runtime_error("error: " + printableText(where)), file_(file), pointer_(pointer), reason_(reason) {}

    std::string file_;
    std::string pointer_;
    std::string reason_;
};

}  // namespace furrow
