#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Platform.h"

namespace furrow {

// How a test prints a platform it runs on (found beside the type, as googletest looks for it).
inline void PrintTo(PlatformKind kind, std::ostream* out) {
    *out << (kind == PlatformKind::Desktop ? "Desktop" : "Phone");
}

namespace test {

// The desktop and the phone as the parameters of a test, each case named for its platform:
//   INSTANTIATE_TEST_SUITE_P(BothPlatforms, SomeTest, bothPlatforms(), platformName);
inline auto bothPlatforms() { return ::testing::Values(PlatformKind::Desktop, PlatformKind::Phone); }
inline std::string platformName(const ::testing::TestParamInfo<PlatformKind>& info) {
    return ::testing::PrintToString(info.param);
}

}  // namespace test
}  // namespace furrow
