#pragma once
#include <string>
#include <string_view>

namespace furrow {

// Small JSON writers for the store's dump; the store stays free of other engine folders.
void appendJsonString(std::string& out, std::string_view text);
// The shortest text that reads back as the same float; null for NaN and infinities,
// which JSON cannot express.
void appendJsonFloat(std::string& out, float value);

}  // namespace furrow
