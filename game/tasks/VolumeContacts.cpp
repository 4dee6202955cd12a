#include "game/tasks/VolumeContacts.h"

namespace furrow {

bool VolumeContacts::enter(const GameObject& volume) { return ++touching_[&volume] == 1; }

// A leave without its enter (the contact began before this vehicle counted) counts as the last.
bool VolumeContacts::leave(const GameObject& volume) {
    auto it = touching_.find(&volume);
    if (it == touching_.end() || --it->second <= 0) {
        if (it != touching_.end()) touching_.erase(it);
        return true;
    }
    return false;
}

}  // namespace furrow
