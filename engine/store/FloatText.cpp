#include "engine/store/FloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace furrow::FloatText {

namespace {

constexpr int kMostDigits = 9;  // always enough for a float to read back exactly

// A decimal number with `digits` (no leading zero) before an exponent of ten, the point after
// the first digit: 1.25e+03 is {"125", 3}.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

float readFloat(const Decimal& d) {
    const std::string text = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    return std::strtof(text.c_str(), nullptr);
}

// The correctly rounded decimal of `value` with `count` digits.
Decimal rounded(float value, int count) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
    Decimal d;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

// The decimal one step of its last digit up or down, keeping its count of digits.
Decimal stepped(Decimal d, int step) {
    const Decimal original = d;
    int i = static_cast<int>(d.digits.size()) - 1;
    if (step > 0) {
        for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
        if (i < 0) return {"1" + d.digits.substr(0, d.digits.size() - 1), d.exponent + 1};
        ++d.digits[i];
        return d;
    }
    for (; i >= 0 && d.digits[i] == '0'; --i) d.digits[i] = '9';
    --d.digits[i];
    if (d.digits[0] == '0') return d.digits.size() == 1 ? original : Decimal{d.digits.substr(1) + "9", d.exponent - 1};
    return d;
}

// The fewest digits that read back as `value` (positive, finite), and of those the nearest to
// it. The rounded decimal is the nearest; where it misses (next to a power of two, where the
// floats below lie closer together than those above), the one on the other side may still hit.
Decimal shortestDecimal(float value) {
    for (int count = 1;; ++count) {
        const Decimal nearest = rounded(value, count);
        if (readFloat(nearest) == value || count == kMostDigits) return nearest;
        const double nearValue = std::strtod(
            (nearest.digits + "e" + std::to_string(nearest.exponent - count + 1)).c_str(), nullptr);
        const Decimal other = stepped(nearest, nearValue > static_cast<double>(value) ? -1 : 1);
        if (other.digits.size() == nearest.digits.size() && readFloat(other) == value) return other;
    }
}

std::string withExponent(const Decimal& d) {
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + exponent;
}

// Plain: a whole number is written out exactly, as printf's %.0f does.
std::string plain(const Decimal& d, float value) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= count - 1) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    if (d.exponent >= 0) return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
    return "0." + std::string(-d.exponent - 1, '0') + d.digits;
}

size_t plainLength(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= count - 1) return d.exponent + 1;
    if (d.exponent >= 0) return count + 1;
    return count + 1 - d.exponent;
}

// An optional minus, digits with an optional point (at least one digit), an optional exponent.
bool isDecimalNumber(std::string_view text) {
    size_t i = 0, digits = 0;
    auto run = [&] {
        size_t n = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++n;
        return n;
    };
    if (i < text.size() && text[i] == '-') ++i;
    digits += run();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += run();
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (run() == 0) return false;
    }
    return i == text.size();
}

}  // namespace

std::string shortest(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0.0f) return sign + "0";
    const float size = std::fabs(value);
    const Decimal d = shortestDecimal(size);
    const std::string exponential = withExponent(d);
    return sign + (plainLength(d) <= exponential.size() ? plain(d, size) : exponential);
}

std::optional<double> read(std::string_view text) {
    if (!isDecimalNumber(text)) return std::nullopt;
    const std::string copy(text);
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    // Past a double's range either way; a subnormal that stands for the number is kept.
    if (errno == ERANGE && (std::isinf(value) || value == 0.0)) return std::nullopt;
    return value;
}

}  // namespace furrow::FloatText
