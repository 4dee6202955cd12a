#pragma once
#include <string>
#include <string_view>

namespace furrow {

// Text from a file or a command line made safe to print in an error: bytes that are not UTF-8
// and control characters (a terminal's escape sequences among them) become "\xNN"; a backslash
// stays itself. Valid UTF-8 passes unchanged.
std::string printableText(std::string_view text);

}  // namespace furrow
