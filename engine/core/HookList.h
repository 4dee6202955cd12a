#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace furrow {

// The components whose per-frame hook of one kind (update, fixedUpdate, lateUpdate, onGUI) the
// world calls, in the order they were made: only those running now (started, active and
// enabled) whose hook is their own. A scene holds hundreds of components that rest, hidden or
// switched off; a pass over the list never looks at them. One found resting leaves at that pass;
// it comes back in its place (add) when it runs again, and is called in the pass under way if
// that pass has not reached its place yet.
class HookList {
public:
    // `skip`: the component's flag for a base hook, which takes it off for good.
    explicit HookList(unsigned skip) : skip_(skip) {}

    void add(Component& c);
    // Calls `hook` on each running component in turn.
    template <class Hook>
    void run(Hook hook) {
        passing_ = true;
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
            Component* c = entries_[cursor_].component;
            if (!c) continue;
            if (!running(*c)) {
                drop(cursor_);
                continue;
            }
            hook(*c);
            if (c->skips_ & skip_) drop(cursor_);
        }
        passing_ = false;
        sweep();
    }
    // Forgets the components about to be deleted.
    void dropDying();

    static bool running(const Component& c) {
        return c.started_ && !c.dying_ && c.enabled_ && c.gameObject_->activeInHierarchy();
    }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;  // null: left during the pass under way
    };
    void drop(size_t index);
    void sweep();

    unsigned skip_;
    std::vector<Entry> entries_;
    size_t cursor_ = 0;
    size_t dropped_ = 0;
    bool passing_ = false;
};

}  // namespace furrow
