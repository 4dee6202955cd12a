#include "app/Controls.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace furrow::test {
namespace {

using Events = std::vector<std::string>;

// A script's press reaches a control as a player's tap does, and says when it reached none or
// ran nothing.
class ControlsTest : public UiFixture {
protected:
    void SetUp() override {
        uiScene(button("Go", {100, 100}, {100, 60}) + "," + button("Other", {300, 100}, {100, 60}));
    }
};

TEST_F(ControlsTest, APressFiresTheBoundEventOrSaysWhyNot) {
    EXPECT_EQ(pressControl(engine->world(), "click@Other"), Press::Fired);
    EXPECT_EQ(pressControl(engine->world(), "down"), Press::Fired);
    EXPECT_EQ(events, (Events{"Other:click", "Go:down"}));
    EXPECT_EQ(pressControl(engine->world(), "click@Nowhere"), Press::NoControl);
    EXPECT_EQ(pressControl(engine->world(), "skipLevelButton"), Press::NoControl);

    component<Button>("Go").onClick[0].target = nullptr;  // its component is gone
    EXPECT_EQ(pressControl(engine->world(), "click@Go"), Press::RanNothing);
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
}  // namespace furrow::test
