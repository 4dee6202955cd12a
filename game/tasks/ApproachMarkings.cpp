#include "game/tasks/ApproachMarkings.h"

#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "game/tasks/BayApproach.h"
#include "game/tasks/GroundPaint.h"

namespace furrow {

void ApproachMarkings::describe(ComponentRegistry& registry) {
    registry.add<ApproachMarkings>("ApproachMarkings")
        .field("stop", &ApproachMarkings::stop)
        .field("length", &ApproachMarkings::length)
        .field("mouth", &ApproachMarkings::mouth)
        .field("halfWidth", &ApproachMarkings::halfWidth)
        .field("lines", &ApproachMarkings::lines)
        .field("arrows", &ApproachMarkings::arrows);
}

void ApproachMarkings::start() {
    const std::optional<GroundLine> line = stop ? BayApproach::lineOf(*stop) : std::nullopt;
    if (!line) return;
    // A point `shortOf` the stop along the line, `aside` to its right.
    const auto at = [&](float shortOf, float aside) { return line->at(-shortOf, aside); };
    // The dashes start at the mouth, carrying on the bay's own lines.
    GroundPaint edges;
    for (float from = mouth; from < length; from += kDash + kGap) {
        const float to = std::min(from + kDash, length);
        for (const float x : {-halfWidth, halfWidth}) edges.stroke({at(from, x), at(to, x)}, kLineWidth);
    }
    GroundPaint chevrons;
    const float reach = std::min(halfWidth * 0.5f, 1.3f);
    // From the far end in, so that the approach is marked from its very start.
    for (float tip = length - kArrowDepth; tip > mouth + kArrowWidth; tip -= kArrowEvery)
        chevrons.stroke({at(tip + kArrowDepth, -reach), at(tip, 0.0f), at(tip + kArrowDepth, reach)}, kArrowWidth);
    GroundPaint::canvas(*this, "Edges", lines).setMesh(edges.mesh(transform()));
    GroundPaint::canvas(*this, "Arrows", arrows).setMesh(chevrons.mesh(transform()));
}

}  // namespace furrow
