#pragma once
#include <unordered_map>

namespace furrow {

class GameObject;

// How many of a vehicle's colliders touch each trigger volume, so that a vehicle made of several
// colliders (its body, its implement's working width, a combine's cutter) enters a volume with
// the first of them and leaves it with the last, instead of once for each.
class VolumeContacts {
public:
    // Notes a collider entering `volume`; true when it is the vehicle's first one there.
    bool enter(const GameObject& volume);
    // Notes a collider leaving `volume`; true when it was the vehicle's last one there.
    bool leave(const GameObject& volume);

private:
    std::unordered_map<const GameObject*, int> touching_;
};

}  // namespace furrow
