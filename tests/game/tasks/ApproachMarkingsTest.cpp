#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/tasks/ApproachMarkings.h"
#include "game/tasks/BayApproach.h"
#include "game/tasks/GroundPaint.h"
#include "tests/game/GameFixture.h"
#include "tests/game/LevelTable.h"

namespace furrow::test {
namespace {

// Every level that ends at the silo's bay or the market's pad, through its real scene: the
// approach is painted on the ground along the stop's line, from 30 m out to the bay's or the
// pad's own markings, dashed lines at its edges and arrows down its middle pointing in.
class ApproachMarkingsTest : public GameFixture, public ::testing::WithParamInterface<LevelEntry> {
protected:
    ApproachMarkingsTest() : GameFixture(true) {}

    // The painted points in world space, and each one's place along the line (negative short of
    // the stop) and aside.
    struct Paint {
        std::vector<glm::vec3> points;
        std::vector<float> along, aside;
    };
    Paint paint(const std::string& object, const GroundLine& line) {
        const Transform& t = path(object).transform();
        const Mesh* mesh = component<MeshFilter>(object).current();
        Paint p;
        if (!mesh) return p;
        for (const glm::vec3& v : mesh->vertices()) {
            const glm::vec3 w = t.transformPoint(v);
            p.points.push_back(w);
            p.along.push_back(line.along(w));
            p.aside.push_back(line.aside(w));
        }
        return p;
    }
};

TEST_P(ApproachMarkingsTest, TheApproachIsMarkedFromThirtyMetresOutToTheBayOrThePad) {
    const LevelEntry& level = GetParam();
    store->setInt("Level", level.level);
    store->setInt("Vehicle", 1);
    load("Level" + std::to_string(level.level));
    frames(2);
    const ApproachMarkings& marks = component<ApproachMarkings>("Approach");
    ASSERT_NE(marks.stop, nullptr);
    EXPECT_EQ(marks.stop->gameObject().name(), level.task == "load" ? "LoadingPoint" : "EndPoint");
    const std::optional<GroundLine> line = BayApproach::lineOf(*marks.stop);
    ASSERT_TRUE(line);
    const float slack = ApproachMarkings::kArrowWidth;

    const Paint edges = paint("Approach/Edges", *line);
    ASSERT_FALSE(edges.points.empty());
    // Out to 30 m, give or take the gap the last dash falls in.
    const float farthest = *std::min_element(edges.along.begin(), edges.along.end());
    EXPECT_GE(farthest, -marks.length - slack);
    EXPECT_LE(farthest, -marks.length + ApproachMarkings::kGap) << "from 30 m out";
    EXPECT_NEAR(*std::max_element(edges.along.begin(), edges.along.end()), -marks.mouth, slack) << "to the mouth";
    for (size_t i = 0; i < edges.points.size(); ++i) {
        EXPECT_NEAR(std::abs(edges.aside[i]), marks.halfWidth, ApproachMarkings::kLineWidth) << "at its edges";
        EXPECT_FLOAT_EQ(edges.points[i].y, GroundPaint::kLift) << "on the ground";
    }
    // Dashed: along each edge, stretches with no paint between the dashes.
    std::vector<float> right;
    for (size_t i = 0; i < edges.points.size(); ++i)
        if (edges.aside[i] > 0.0f) right.push_back(edges.along[i]);
    std::sort(right.begin(), right.end());
    float widestGap = 0.0f;
    for (size_t i = 1; i < right.size(); ++i) widestGap = std::max(widestGap, right[i] - right[i - 1]);
    EXPECT_GT(widestGap, ApproachMarkings::kGap * 0.5f);

    // The arrows: each two strokes (eight corners), its tip in the middle nearer the stop than its
    // arms, one every few metres all the way.
    const Paint arrows = paint("Approach/Arrows", *line);
    ASSERT_FALSE(arrows.points.empty());
    ASSERT_EQ(arrows.points.size() % 8, 0u);
    std::vector<float> tips;
    for (size_t a = 0; a < arrows.points.size(); a += 8) {
        size_t tip = a, arm = a;
        for (size_t i = a; i < a + 8; ++i) {
            if (std::abs(arrows.aside[i]) < std::abs(arrows.aside[tip])) tip = i;
            if (std::abs(arrows.aside[i]) > std::abs(arrows.aside[arm])) arm = i;
        }
        EXPECT_GT(arrows.along[tip], arrows.along[arm]) << "arrow " << a / 8 << " points in";
        tips.push_back(arrows.along[tip]);
        EXPECT_GE(arrows.along[arm], -marks.length - slack);
        EXPECT_LE(arrows.along[tip], -marks.mouth + slack);
        for (size_t i = a; i < a + 8; ++i) EXPECT_LT(std::abs(arrows.aside[i]), marks.halfWidth) << "between the edges";
    }
    std::sort(tips.begin(), tips.end());
    EXPECT_LE(tips.front(), -marks.length + ApproachMarkings::kArrowEvery);
    EXPECT_GE(tips.back(), -marks.mouth - ApproachMarkings::kArrowEvery);
    for (size_t i = 1; i < tips.size(); ++i) EXPECT_NEAR(tips[i] - tips[i - 1], ApproachMarkings::kArrowEvery, slack);
}

std::vector<LevelEntry> deliveries() {
    std::vector<LevelEntry> levels;
    for (const LevelEntry& e : levelTable())
        if (e.task == "load" || e.task == "sell") levels.push_back(e);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Deliveries, ApproachMarkingsTest, ::testing::ValuesIn(deliveries()),
                         [](const ::testing::TestParamInfo<LevelEntry>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace furrow::test
