/*
 * Checks boxesTouch(), the quick answer to whether two boxes touch, against Bullet's own contact
 * test. It may answer yes, no or nothing, where nothing leaves the pair to Bullet. BoxPair puts
 * two boxes into a small collision world and gives both answers for the same poses. Where they
 * differ, separation() decides, working from the corners alone. The first test uses placed cases
 * with known answers, the second thousands of random pairs.
 */
#include "engine/physics/BoxContact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <vector>

#include "engine/physics/ContactCheck.h"

namespace furrow {
namespace {

btTransform pose(const btVector3& at, const btVector3& axis = {0, 1, 0}, btScalar angle = 0) {
    return btTransform(btQuaternion(axis.normalized(), angle), at);
}

std::vector<btVector3> corners(const btTransform& pose, const btVector3& half) {
    std::vector<btVector3> out;
    // The three low bits of i choose the sign on x, y and z, so 0 to 7 visit each corner once: 5
    // is binary 101 and gives +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        out.push_back(
            pose(btVector3(i & 1 ? half.x() : -half.x(), i & 2 ? half.y() : -half.y(), i & 4 ? half.z() : -half.z())));
    return out;
}

// The widest gap between two boxes' corners along any of the 15 axes that can separate boxes
// (negative: they overlap along every one), worked out from the corners themselves.
btScalar separation(const btTransform& poseA, const btVector3& halfA, const btTransform& poseB,
                    const btVector3& halfB) {
    // Three face normals from each box and nine cross products of their edges make the 15.
    std::vector<btVector3> axes;
    for (int i = 0; i < 3; ++i) axes.push_back(poseA.getBasis().getColumn(i));
    for (int j = 0; j < 3; ++j) axes.push_back(poseB.getBasis().getColumn(j));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) axes.push_back(poseA.getBasis().getColumn(i).cross(poseB.getBasis().getColumn(j)));
    const auto a = corners(poseA, halfA), b = corners(poseB, halfB);
    btScalar widest = -BT_LARGE_FLOAT;
    for (btVector3 axis : axes) {
        // Parallel edges have a cross product of about zero, which has no direction and could not
        // be normalised. Such an axis adds nothing that the face normals do not cover.
        if (axis.length2() < 1e-8f) continue;
        axis.normalize();
        auto span = [&](const std::vector<btVector3>& points) {
            auto [lo, hi] = std::minmax_element(
                points.begin(), points.end(),
                [&](const btVector3& p, const btVector3& q) { return p.dot(axis) < q.dot(axis); });
            return std::pair(lo->dot(axis), hi->dot(axis));
        };
        const auto [loA, hiA] = span(a);
        const auto [loB, hiB] = span(b);
        // At most one of the two differences is positive, the one on the side where the boxes are
        // apart. Spans from -1 to 1 and from 1.1 to 3.1 give 0.1 and -4.1, so the gap is 0.1.
        widest = std::max(widest, std::max(loB - hiA, loA - hiB));
    }
    return widest;
}

// Two boxes in a world of their own, with margins as a box collider gives them.
class BoxPair {
public:
    BoxPair(const btVector3& halfA, const btVector3& halfB) : a_(shape(halfA)), b_(shape(halfB)) {
        objectA_.setCollisionShape(a_.get());
        objectB_.setCollisionShape(b_.get());
        world_.addCollisionObject(&objectA_);
        world_.addCollisionObject(&objectB_);
    }
    // The objects are destroyed before the world, being declared after it, so they must leave the
    // world while they are still alive.
    ~BoxPair() {
        world_.removeCollisionObject(&objectA_);
        world_.removeCollisionObject(&objectB_);
    }

    // Setting the transforms is enough: contactPairTest takes the two objects directly and does
    // not go through the broadphase, whose bounds stay as they were.
    void place(const btTransform& poseA, const btTransform& poseB) {
        objectA_.setWorldTransform(poseA);
        objectB_.setWorldTransform(poseB);
    }
    bool bulletSays() {
        ContactCheck check;
        world_.contactPairTest(&objectA_, &objectB_, check);
        return check.touching();
    }
    std::optional<bool> plain() const { return boxesTouch(*a_, poseA(), *b_, poseB()); }
    // Measures the full boxes, corners unrounded. They contain the rounded shapes, so a gap here
    // proves that the shapes are apart.
    btScalar sharpSeparation() const {
        return separation(poseA(), a_->getHalfExtentsWithMargin(), poseB(), b_->getHalfExtentsWithMargin());
    }
    // Measures the boxes shrunk by their margins. They lie inside the rounded shapes, so an
    // overlap here proves that the shapes touch.
    btScalar innerSeparation() const {
        return separation(poseA(), a_->getHalfExtentsWithoutMargin(), poseB(), b_->getHalfExtentsWithoutMargin());
    }

private:
    static std::unique_ptr<btBoxShape> shape(const btVector3& half) {
        auto box = std::make_unique<btBoxShape>(half);
        // The margin is taken out of the box and not added to it. Half extents of 1 get 0.04 and
        // an inner 0.96; a plate of half thickness 0.02 gets 0.01, so its inner box never shrinks
        // to nothing.
        box->setMargin(std::min(0.04f, 0.5f * half[half.minAxis()]));
        return box;
    }
    const btTransform& poseA() const { return objectA_.getWorldTransform(); }
    const btTransform& poseB() const { return objectB_.getWorldTransform(); }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    std::unique_ptr<btBoxShape> a_, b_;
    btCollisionObject objectA_, objectB_;
};

// All boxes have half extents of 1 and margins of 0.04, so faces meet at a distance of 2 and the
// inner boxes at 1.92. At 1.9 the inner boxes overlap, at 1.99 just the outer ones do. Turned by
// 45 degrees, an edge reaches 1.4142, so two edges meet at 2.8284, and 2.9284 leaves the gap of
// 0.1.
TEST(BoxContactTest, PlainCasesAreAnsweredAsBulletsContactTestAnswersThem) {
    const struct {
        const char* name;
        btTransform a, b;
        std::optional<bool> plain;  // nothing: for the contact test to tell
    } cases[] = {
        {"deep inside", pose({0, 0, 0}), pose({0.3f, 0.1f, 0}), true},
        {"apart along a face normal", pose({0, 0, 0}), pose({2.1f, 0, 0}), false},
        {"faces overlapping by more than the margins", pose({0, 0, 0}), pose({1.9f, 0, 0}), true},
        {"faces overlapping by less than the margins", pose({0, 0, 0}), pose({1.99f, 0, 0}), std::nullopt},
        {"faces just apart", pose({0, 0, 0}), pose({2.01f, 0, 0}), false},
        // Edges crossing at right angles, 0.1 apart: only an edge-edge axis separates them.
        {"apart along an edge cross product", pose({0, 0, 0}, {1, 0, 0}, SIMD_PI / 4),
         pose({0, 2.9284f, 0}, {0, 0, 1}, SIMD_PI / 4), false},
        {"edges crossing", pose({0, 0, 0}, {1, 0, 0}, SIMD_PI / 4), pose({0, 2.6f, 0}, {0, 0, 1}, SIMD_PI / 4), true},
        // The sharp corners overlap, the rounded ones stay apart.
        {"corners near", pose({0, 0, 0}), pose({1.99f, 1.99f, 1.99f}), std::nullopt},
    };
    for (const auto& c : cases) {
        BoxPair pair({1, 1, 1}, {1, 1, 1});
        pair.place(c.a, c.b);
        EXPECT_EQ(pair.plain(), c.plain) << c.name;
        // Tests whether there is an answer at all, not whether it is yes; the answer itself is
        // *c.plain.
        if (c.plain) {
            EXPECT_EQ(pair.bulletSays(), *c.plain) << c.name << " (the case itself is wrong)";
        }
    }
}

// Random sizes (thin plates too), turns and places, about half of them touching. Where the
// answer differs from Bullet's contact test, which now and then errs where boxes overlap
// deeply, the boxes' corners must show it right.
TEST(BoxContactTest, AgreesWithBulletsContactTestOnRandomPairsButWhereBulletErrs) {
    // The fixed seed repeats the same pairs on each run of a build, so a pair number in a failure
    // message can be found again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> size(0.02f, 3.0f), unit(-1.0f, 1.0f), angle(0.0f, 2 * SIMD_PI);
    auto turn = [&] {
        // The 0.01 keeps three zeros from making a vector of no length, which could not be
        // normalised.
        return btQuaternion(btVector3(unit(random), unit(random), unit(random) + 0.01f).normalized(), angle(random));
    };
    int touching = 0, leftToBullet = 0, unlikeBullet = 0;
    constexpr int kPairs = 20000;
    for (int i = 0; i < kPairs; ++i) {
        BoxPair pair({size(random), size(random), size(random)}, {size(random), size(random), size(random)});
        const btVector3 at(3.5f * unit(random), 3.5f * unit(random), 3.5f * unit(random));
        pair.place(btTransform(turn(), btVector3(0, 0, 0)), btTransform(turn(), at));
        const bool bullet = pair.bulletSays();
        const auto plain = pair.plain();
        // Pairs without a plain answer are counted by Bullet's, so the total covers all pairs.
        touching += plain.value_or(bullet);
        // Counts missing answers: !plain is true for an empty optional and false for one that
        // holds false.
        leftToBullet += !plain;
        if (!plain || *plain == bullet) continue;
        ++unlikeBullet;
        // A yes must be borne out by the inner boxes and a no by the outer ones, the stricter
        // proof in each case.
        if (*plain) {
            EXPECT_LT(pair.innerSeparation(), 0) << "pair " << i << ": the inner boxes do not overlap";
        } else {
            EXPECT_GT(pair.sharpSeparation(), 0) << "pair " << i << ": the sharp boxes are not apart";
        }
    }
    // Guards the mix of the random pairs: between 5000 and 15000 of the 20000 must touch, or one
    // of the two answers would hardly be tested.
    EXPECT_GT(touching, kPairs / 4);
    EXPECT_LT(touching, 3 * kPairs / 4);
    EXPECT_LT(leftToBullet, kPairs / 10) << "the plain cases should be nearly all";
    // Fewer than 20 differences in 20000 pairs are allowed, even when the corners bear each of
    // them out.
    EXPECT_LT(unlikeBullet, kPairs / 1000);
}

}  // namespace
}  // namespace furrow
