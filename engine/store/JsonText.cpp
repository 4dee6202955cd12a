/*
 * Appends strings and floats as JSON to the end of the caller's text, escaping what JSON does not
 * allow raw and leaving the layout of finite numbers to FloatText.
 */
#include "engine/store/JsonText.h"

#include <cmath>

#include "engine/store/FloatText.h"

namespace furrow {

namespace {

// Two hex digits are enough for one byte: 0x1f splits into 1 and 15 and gives 001f.
void appendControl(std::string& out, char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto code = static_cast<unsigned char>(c);
    out += "\\u00";
    out += kHex[code >> 4];
    out += kHex[code & 0xf];
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Where char is signed, a byte such as 0xc3 is negative and would pass for a
                // control character without the cast.
                if (static_cast<unsigned char>(c) < 0x20) {
                    appendControl(out, c);
                } else {
                    out += c;  // bytes from 0x80 up are UTF-8 and pass unchanged
                }
        }
    }
    out += '"';
}

void appendJsonFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    out += FloatText::shortest(value);
}

}  // namespace furrow
