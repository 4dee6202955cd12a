/*
 * Keeps waiting steps in one list in start order and runs the due ones from resume. Stopping only
 * marks an entry, and the erase at the end of resume drops the marked ones, so a step may start or
 * stop sequences while the due ones are worked through.
 */
#include "engine/core/Sequencer.h"

#include <algorithm>

namespace furrow {

// Waits are compared with a small tolerance so that, for example, 30 frames of 1/60 s end a 0.5 s wait.
static constexpr double kTolerance = 1e-6;

void Sequencer::start(Component& owner, std::string_view name, float wait, float interval, std::function<void()> step,
                      Timing timing) {
    const double from = timing == Timing::Scaled ? now_ : unscaledNow_;
    entries_.push_back({&owner, std::string(name), from + wait, interval, nextOrder_++, std::move(step), timing});
}

void Sequencer::stop(const Component& owner, std::string_view name) {
    for (Entry& e : entries_)
        if (e.owner == &owner && e.name == name) e.cancelled = true;
}

void Sequencer::stopAll(const Component& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner) e.cancelled = true;
}

bool Sequencer::running(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == &owner && e.name == name; });
}

void Sequencer::resume(double now, double unscaledNow) {
    setNow(now, unscaledNow);
    // Due entries are noted by order number because a step may call start, which can reallocate
    // entries_.
    std::vector<std::uint64_t> due;
    for (const Entry& e : entries_)
        if (!e.cancelled && e.due <= (e.timing == Timing::Scaled ? now : unscaledNow) + kTolerance)
            due.push_back(e.order);
    for (std::uint64_t order : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.order == order; });
        if (it == entries_.end() || it->cancelled) continue;  // stopped by an earlier step
        // Copied, as the step may move the entry that stores it.
        std::function<void()> step = it->step;
        if (it->interval >= 0.0) {
            // Counts from the due time so lateness does not add up: due at 1.0 with interval 0.5,
            // resumed at 1.1, is next due at 1.5.
            it->due += std::max(it->interval, 1e-4);
        } else {
            // Marked before the call, so the step may start its own name again.
            it->cancelled = true;
        }
        step();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace furrow
