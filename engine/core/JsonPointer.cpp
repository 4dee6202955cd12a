/*
 * Spells a pointer by climbing from a step to the root that holds text, then adding one token per
 * step on the way back down.
 */
#include "engine/core/JsonPointer.h"

namespace furrow {

JsonPointer& JsonPointer::operator=(const JsonPointer& other) {
    if (this != &other) {
        // Spelled out before the members are cleared, since `other` may be a step whose chain of
        // parents leads back here.
        std::string text = other.text();
        parent_ = nullptr;
        key_ = {};
        index_ = kNoIndex;
        text_ = std::move(text);
    }
    return *this;
}

std::string JsonPointer::token(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JsonPointer::text() const {
    std::string out;
    appendTo(out);
    return out;
}

void JsonPointer::appendTo(std::string& out) const {
    if (!parent_) {
        out += text_;
        return;
    }
    parent_->appendTo(out);
    if (index_ == kSame) return;
    out += '/';
    out += index_ == kNoIndex ? token(key_) : std::to_string(index_);
}

}  // namespace furrow
