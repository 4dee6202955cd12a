/*
 * Checks that an engine hands back the very objects it was given, looked up by type, and that two
 * engines share none of them. A lookup of a type that was not provided throws, while providing a
 * type twice breaks a contract and ends the process.
 */
#include <stdexcept>
#include <string>

#include "tests/engine/core/CoreFixture.h"

namespace furrow::test {
namespace {

struct Horn {
    int loudness = 0;
};
struct Lamp {};

using EngineServicesTest = CoreFixture;

TEST_F(EngineServicesTest, EachEngineFindsTheServicesItWasGivenByTheirType) {
    try {
        engine->get<Horn>();
        FAIL() << "a service that was never provided was found";
    } catch (const std::logic_error& e) {
        // The message must name the type asked for; it is searched, not compared, so other text
        // may stand around the name.
        EXPECT_NE(std::string(e.what()).find("Horn"), std::string::npos) << e.what();
    }

    Horn first{1};
    Lamp lamp;
    engine->provide(first);
    engine->provide(lamp);
    EXPECT_EQ(&engine->get<Horn>(), &first);
    EXPECT_EQ(&engine->get<Lamp>(), &lamp);

    // Another engine has none of them, and what it is given stays its own.
    Engine other(registry, Platform{}, dir.path());
    EXPECT_THROW(other.get<Horn>(), std::logic_error);
    EXPECT_THROW(other.get<Lamp>(), std::logic_error);
    Horn its{3};
    other.provide(its);
    EXPECT_EQ(other.get<Horn>().loudness, 3);
    EXPECT_EQ(engine->get<Horn>().loudness, 1);
}

TEST_F(EngineServicesTest, AServiceProvidedTwiceIsABrokenContract) {
    if (!kContracts) GTEST_SKIP() << "a release build leaves contracts out";
    Horn first{1}, second{2};
    engine->provide(first);
    // A death test runs the statement in a child process, so this test's own engine survives it.
    EXPECT_DEATH(engine->provide(second), "broken contract: engine service provided twice: .*Horn");
}

}  // namespace
}  // namespace furrow::test
