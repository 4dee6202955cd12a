#pragma once

namespace furrow {

class Collider;

// A pair of colliders that started (enter) or stopped (leave) touching.
struct TriggerEvent {
    bool enter = true;
    Collider* a = nullptr;
    Collider* b = nullptr;
};

}  // namespace furrow
