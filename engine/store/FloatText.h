#pragma once
#include <optional>
#include <string>
#include <string_view>

// Floating-point numbers as text, written and read alike on every build: the browser's C++
// library has no floating-point to_chars or from_chars, so neither build uses them.
namespace furrow::FloatText {

// The shortest text that reads back as the same float, laid out as std::to_chars lays it out:
// plain or with an exponent, whichever is shorter, plain on a tie ("0.1", "1e-05", "1200000",
// "123456792"); "inf", "-inf", "nan" and "-nan" for the others.
std::string shortest(float value);

// The finite number that is the whole of `text`, written as std::from_chars reads one: an
// optional minus, digits with an optional point, an optional exponent ("-1.5", ".5", "2e-3");
// nothing for any other text, for an infinity or a NaN, and for a number past a double's range
// (too large, or so small it would be read as zero).
std::optional<double> read(std::string_view text);

}  // namespace furrow::FloatText
