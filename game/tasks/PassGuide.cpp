/*
 * Picks a pass each frame, paints its line and the turn onto it, and fades that paint in or out.
 * start() must run first: it gathers plants and lanes and makes the canvas, without which update()
 * returns at once. From then on update() asks next() for a pass, has draw() rebuild the mesh only
 * when that pass differs from the one drawn, and hands the fade to shade(). Passes name lanes by
 * their index in lanes_.
 */
#include "game/tasks/PassGuide.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneObjects.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/platform/GameServices.h"
#include "game/play/HudCameraScript.h"
#include "game/state/GuideLines.h"
#include "game/tasks/FlatDirection.h"
#include "game/tasks/FollowTarget.h"
#include "game/tasks/GroundPaint.h"

namespace furrow {

void PassGuide::describe(ComponentRegistry& registry) {
    registry.add<PassGuide>("PassGuide")
        .field("lanes", &PassGuide::lanes)
        .field("paint", &PassGuide::paint)
        .field("width", &PassGuide::width);
}

namespace {

float sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

}  // namespace

bool PassGuide::Lane::holds(const glm::vec3& at) const {
    return std::abs(line.aside(at)) <= halfWidth && std::abs(line.along(at)) <= halfLength;
}

void PassGuide::start() {
    GameServices& s = services(*this);
    GameObject* hudObject = s.objects.find("HudCamera");
    hud_ = hudObject ? hudObject->getComponent<HudCameraScript>() : nullptr;
    plants_.find(s.objects);
    findLanes();
    canvas_ = &GroundPaint::canvas(*this, "Line", paint);
    renderer_ = canvas_->gameObject().getComponent<MeshRenderer>();
    // shade_ starts at -1, so step 0 counts as a change and the still empty canvas is hidden.
    shade(0.0f);
}

void PassGuide::findLanes() {
    lanes_.clear();
    if (!lanes) return;
    for (const Transform* lane : lanes->transform().children()) {
        const std::optional<glm::vec3> axis = flatDirection(lane->forward());
        // A lane without a flat direction is skipped, so an index in lanes_ need not match the
        // child's index.
        if (!axis) continue;
        const glm::vec3 size = lane->lossyScale();
        glm::vec3 centre = lane->position();
        centre.y = 0.0f;
        // The scale is the full size: x 4 and z 60 give a half width of 2 and a half length of 30.
        lanes_.push_back({GroundLine{centre, *axis}, 0.5f * size.z, 0.5f * size.x});
    }
}

int PassGuide::laneAt(const glm::vec3& at) const {
    for (size_t k = 0; k < lanes_.size(); ++k)
        if (lanes_[k].holds(at)) return static_cast<int>(k);
    return -1;
}

int PassGuide::laneAfter(int lane) {
    const Lane& from = lanes_[static_cast<size_t>(lane)];
    int best = -1;
    float nearest = 0.0f;
    for (size_t k = 0; k < lanes_.size(); ++k) {
        const Lane& other = lanes_[k];
        const float apart = std::abs(from.line.aside(other.line.origin));
        // Lanes no nearer than the best are dropped before the costlier plant scan; of equals the
        // first stays.
        if (static_cast<int>(k) == lane || (best >= 0 && apart >= nearest)) continue;
        // The cost is 0 inside the lane and infinity outside, so least() finds a plant only if one
        // still shown stands in this lane.
        const bool standing = plants_.least(other.line.origin, [&](const glm::vec3& to) {
            return other.holds(other.line.origin + to) ? 0.0f : std::numeric_limits<float>::infinity();
        }) != nullptr;
        if (standing) {
            best = static_cast<int>(k);
            nearest = apart;
        }
    }
    return best;
}

const FollowTarget* PassGuide::pointerOf(const GameObject& vehicle) {
    // The hierarchy is searched only when the vehicle changes; a null result is kept too.
    if (pointerVehicle_ != &vehicle) {
        pointerVehicle_ = &vehicle;
        pointer_ = vehicle.getComponentInChildren<FollowTarget>(true);
    }
    return pointer_;
}

PassGuide::Pass PassGuide::next(const Transform& vehicle, bool& onIt) {
    onIt = false;
    const FollowTarget* pointer = pointerOf(vehicle.gameObject());
    const GameObject* plant = pointer ? pointer->leadPlant() : nullptr;
    const int led = plant ? laneAt(plant->transform().position()) : -1;
    if (led < 0) return {};
    const glm::vec3 at = vehicle.position();
    const int on = laneAt(at);
    // Remembered so that, between lanes, the turn still knows which lane was left.
    if (on >= 0) lastLane_ = on;
    const int from = on >= 0 ? on : lastLane_;
    Pass pass{led, -1, sign(lanes_[static_cast<size_t>(led)].line.along(at))};
    if (from < 0) return pass;
    const Lane& left = lanes_[static_cast<size_t>(from)];
    const std::optional<glm::vec3> heading = flatDirection(vehicle.forward());
    // The sign tells which way along the axis the vehicle heads; its size is tested alone, since a
    // lane may be driven either way.
    const float headingAlong = heading ? glm::dot(*heading, left.line.axis) : 0.0f;
    const bool driving = on >= 0 && std::abs(headingAlong) >= kAlong;
    // The end the vehicle is heading for along its lane, or, off the lanes, the end it is out by.
    const float side = driving ? sign(headingAlong) : sign(left.line.along(at));
    // Multiplying by side lets one test serve both ends: with half length 30 the limit is 22, and
    // a vehicle at -25 with side -1 gives 25, which passes.
    const bool nearEnd = (driving || on < 0) && left.line.along(at) * side >= left.halfLength - kNearEnd;
    // Near the end of the lane the pointer still leads down, the next pass is the one to show.
    if (led == from && nearEnd) pass.lane = laneAfter(from);
    if (pass.lane < 0) return {};
    if (pass.lane != from && nearEnd) {
        pass.from = from;
        pass.side = side;
    } else {
        pass.side = sign(lanes_[static_cast<size_t>(pass.lane)].line.along(at));
    }
    // Merely crossing the marked lane at an angle leaves this false, so the guide stays visible.
    onIt = driving && on == pass.lane;
    return pass;
}

void PassGuide::draw(const Pass& pass) {
    drawn_ = pass;
    turn_.clear();
    GroundPaint paintings;
    if (pass.lane >= 0) {
        const Lane& lane = lanes_[static_cast<size_t>(pass.lane)];
        const glm::vec3 out = lane.line.axis * pass.side;
        const glm::vec3 entry = lane.end(pass.side) + out * kRunOut;
        paintings.stroke({entry, lane.end(-pass.side)}, width);
        if (pass.from >= 0) {
            const Lane& left = lanes_[static_cast<size_t>(pass.from)];
            const glm::vec3 exit = left.end(pass.side) + out * kRunOut;
            paintings.stroke({left.end(pass.side), exit}, width);
            // Half a circle out beyond the lane ends, from the one lane's line onto the other's.
            const glm::vec3 middle = 0.5f * (exit + entry);
            const float radius = 0.5f * glm::length(entry - exit);
            // Unit vector from exit to entry, or zero when they coincide, which avoids dividing by
            // zero. With exit at x = 0 and entry at x = 4 the radius is 2: angle 0 gives the exit,
            // a quarter turn the point 2 beyond the middle, and a half turn the entry.
            const glm::vec3 across = radius > 0.0f ? (entry - exit) / (2.0f * radius) : glm::vec3(0.0f);
            for (int i = 0; i <= kArcSteps; ++i) {
                const float angle = glm::pi<float>() * static_cast<float>(i) / kArcSteps;
                turn_.push_back(middle - across * (radius * std::cos(angle)) + out * (radius * std::sin(angle)));
            }
            paintings.stroke(turn_, width);
        }
    }
    canvas_->setMesh(paintings.mesh(canvas_->transform()));
}

void PassGuide::shade(float strength) {
    // Rounding to whole steps spares the material a change on every frame of a fade: strength 0.5
    // gives step 8 and half of paint's alpha, while anything under 1/32 gives 0 and hides the
    // canvas.
    const int step = static_cast<int>(std::lround(strength * kShades));
    if (step == shade_) return;
    shade_ = step;
    // A copy, so that paint keeps the full alpha from which each step is worked out.
    Material m = paint;
    m.color.a = paint.color.a * static_cast<float>(step) / kShades;
    renderer_->material = m;
    canvas_->gameObject().setActive(step > 0);
}

void PassGuide::update() {
    if (!canvas_) return;
    const GameServices& s = services(*this);
    const GameObject* vehicle = hud_ ? hud_->Vehicle : nullptr;
    bool onIt = false;
    const bool shown = GuideLines::shown(s.store) && vehicle;
    const Pass pass = shown ? next(vehicle->transform(), onIt) : Pass{};
    // With no pass to show, the last one drawn fades where it is.
    if (pass.lane >= 0 && !(pass == drawn_)) draw(pass);
    shown_ = pass;
    const bool wanted = pass.lane >= 0 && !onIt;
    if (!shown) {
        // Switching the setting off or losing the vehicle hides the guide at once, without a fade.
        strength_ = 0.0f;
    } else {
        // A frame of 0.1 s moves the strength by 0.2, so a full fade takes five such frames.
        const float step = s.time.deltaTime / kFadeSeconds;
        strength_ = std::clamp(strength_ + (wanted ? step : -step), 0.0f, 1.0f);
    }
    shade(strength_);
}

}  // namespace furrow
