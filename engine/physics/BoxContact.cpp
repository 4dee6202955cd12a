#include "engine/physics/BoxContact.h"

#include <cmath>

namespace furrow {

namespace {

// The separating-axis test of two boxes with sharp edges: their 3 + 3 face normals and the 9
// cross products of their edges.
bool sharpBoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB) {
    // Parallel edges make a cross product vanish; a little slack keeps that axis from separating.
    constexpr btScalar kSlack = 1e-6f;
    const btMatrix3x3 r = a.getBasis().transposeTimes(b.getBasis());                 // r[i][j]: A's axis i . B's axis j
    const btVector3 t = a.getBasis().transpose() * (b.getOrigin() - a.getOrigin());  // in A's frame
    btScalar absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[i][j] = std::fabs(r[i][j]) + kSlack;
    for (int i = 0; i < 3; ++i) {
        const btScalar reachB = halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2];
        if (std::fabs(t[i]) > halfA[i] + reachB) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar reachA = halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
        const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(along) > reachA + halfB[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar reachA = halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j];
            const btScalar reachB = halfB[j1] * absR[i][j2] + halfB[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reachA + reachB) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<bool> boxesTouch(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b,
                               const btTransform& poseB) {
    if (!sharpBoxesOverlap(poseA, a.getHalfExtentsWithMargin(), poseB, b.getHalfExtentsWithMargin())) return false;
    if (sharpBoxesOverlap(poseA, a.getHalfExtentsWithoutMargin(), poseB, b.getHalfExtentsWithoutMargin())) return true;
    return std::nullopt;
}

}  // namespace furrow
