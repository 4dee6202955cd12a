/*
 * Keeps components sorted by order_ and stays valid while run walks it: additions shift the
 * cursor, and removals only blank an entry until sweep.
 */
#include "engine/core/HookList.h"

#include <algorithm>

namespace furrow {

void HookList::add(Component& c) {
    if ((c.listed_ & skip_) || (c.skips_ & skip_)) return;
    c.listed_ |= skip_;
    // With orders 2, 5, 9, a new 7 goes to index 2; if 9 is being called, the cursor moves to 3
    // and 9 is not called twice.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), c.order_,
                                     [](std::uint64_t order, const Entry& e) { return order < e.order; });
    const auto index = static_cast<size_t>(at - entries_.begin());
    entries_.insert(at, {c.order_, &c});
    // In a pass, a place before the one being called moves that one up.
    if (passing_ && index <= cursor_) ++cursor_;
}

void HookList::drop(size_t index) {
    entries_[index].component->listed_ &= ~skip_;
    entries_[index].component = nullptr;
    ++dropped_;
}

void HookList::sweep() {
    if (dropped_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    dropped_ = 0;
}

void HookList::dropDying() {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].component && entries_[i].component->dying_) drop(i);
    if (!passing_) sweep();
}

}  // namespace furrow
