#include <gtest/gtest.h>

#include "tests/TestSupport.h"
#include "tests/app/BinaryRun.h"

namespace furrow::test {
namespace {

// Drives every vehicle of the test level through curves, forward and back, then prints the store.
std::string drive(const std::string& steer) {
    return "axis Vertical 1\naxis Horizontal " + steer +
           "\nseconds 4\naxis Vertical -1\nseconds 2\naxis Horizontal 0\nseconds 1\ndump prefs\n";
}

RunResult run(const TempDir& dir, const std::string& script, const std::string& name) {
    writeFile(dir / (name + ".furrow"), script);
    return runFurrow(dir, {"--headless", "--prefs", (dir / (name + ".sqlite")).string(), "--scene", "DrivingRange",
                           "--script", (dir / (name + ".furrow")).string()});
}

TEST(DrivingDeterminism, TheSameDriveTwiceLeavesTheSameStoreToTheLastBit) {
    TempDir dir;
    const RunResult first = run(dir, drive("0.6"), "first");
    const RunResult second = run(dir, drive("0.6"), "second");
    const RunResult other = run(dir, drive("0.5"), "other");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("\"Rotatespeed\":"), std::string::npos) << first.out;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, other.out);  // the dump does show how the drive went
}

}  // namespace
}  // namespace furrow::test
