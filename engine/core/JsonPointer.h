#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace furrow {

// Where a value stands in its file, as a JSON pointer ("/objects/3/name"). Reading a scene makes
// one for every value it reads and almost none is ever shown, so a pointer made by `child` is
// only a step on from its parent, spelled out when asked for (`text`). Such a step refers to
// its parent and to the key it was given, both of which must outlive it; a copy is spelled out
// in full and stands on its own, so one may be kept after the reading is done.
class JsonPointer {
public:
    // The pointer to the whole document.
    JsonPointer() = default;
    explicit JsonPointer(std::string text) : text_(std::move(text)) {}
    JsonPointer(const JsonPointer& other) : text_(other.text()) {}
    JsonPointer& operator=(const JsonPointer& other);

    JsonPointer child(std::string_view key) const { return JsonPointer(this, key, kNoIndex); }
    JsonPointer child(size_t index) const { return JsonPointer(this, {}, index); }
    // The same place, for a second reader of the value.
    JsonPointer same() const { return JsonPointer(this, {}, kSame); }

    std::string text() const;
    // A key escaped for a JSON pointer ("~" and "/").
    static std::string token(std::string_view key);

private:
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);
    static constexpr size_t kSame = static_cast<size_t>(-2);
    JsonPointer(const JsonPointer* parent, std::string_view key, size_t index)
        : parent_(parent), key_(key), index_(index) {}
    void appendTo(std::string& out) const;

    const JsonPointer* parent_ = nullptr;
    std::string_view key_;
    size_t index_ = kNoIndex;
    std::string text_;  // without a parent: the whole pointer
};

}  // namespace furrow
