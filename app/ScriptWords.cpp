/*
 * Checks and converts the words of a script line. Readers call isInt32, isNumber or isOp first,
 * since number and compare report no error themselves.
 */
#include "app/ScriptWords.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/store/FloatText.h"

namespace furrow::scriptwords {

namespace {

constexpr float kFloatTolerance = 1e-4f;

}  // namespace

bool parseInt(const std::string& s, long long& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be used up: "12a" stops at the a and is refused.
    return ec == std::errc() && end == s.data() + s.size();
}

bool parseNumber(const std::string& s, double& out) {
    const std::optional<double> read = FloatText::read(s);
    if (!read || std::fabs(*read) > std::numeric_limits<float>::max()) return false;
    out = *read;
    return true;
}

bool isInt32(const std::string& s) {
    long long v = 0;
    return parseInt(s, v) && v >= INT32_MIN && v <= INT32_MAX;
}

bool isNumber(const std::string& s) {
    double v = 0;
    return parseNumber(s, v);
}

double number(const std::string& s) {
    double v = 0;
    // A failed parse leaves v at 0.
    parseNumber(s, v);
    return v;
}

bool isOp(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

bool compareFloats(float a, const std::string& op, float b) {
    // Used for == and != only, so `<=` can fail on two values that == calls equal, such as 0.50005
    // and 0.5.
    const bool near = std::fabs(a - b) <= kFloatTolerance;
    if (op == "==") return near;
    if (op == "!=") return !near;
    return compare(a, op, b);
}

std::string formatFloat(float v) { return FloatText::shortest(v); }

}  // namespace furrow::scriptwords
