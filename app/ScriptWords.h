#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace furrow {

// The words of one script line, the command's name first.
using ScriptWords = std::vector<std::string>;

// A line whose words do not make a command; its message says what was expected. The runner
// adds the line's number.
class BadScriptLine : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace scriptwords {

// Refuses the line's words, saying what was expected.
[[noreturn]] inline void refuse(const std::string& message) { throw BadScriptLine(message); }

bool parseInt(const std::string& s, long long& out);
// Every number a script gives ends up a 32-bit float (a stored value, an axis, a position, a
// time), so one that does not fit a float is refused rather than turned into an infinity.
bool parseNumber(const std::string& s, double& out);
bool isInt32(const std::string& s);
bool isNumber(const std::string& s);
// The value of a word that isNumber accepted.
double number(const std::string& s);
// One of == != < <= > >=.
bool isOp(const std::string& op);
// Floats compare == and != within 1e-4.
bool compareFloats(float a, const std::string& op, float b);
// The shortest text that reads back as the same float.
std::string formatFloat(float v);

template <class T>
bool compare(const T& a, const std::string& op, const T& b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

}  // namespace scriptwords
}  // namespace furrow
