#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Component;

// Timed sequences: steps that run after a wait in scaled game time, owned by a component and
// addressed by name. A time scale of 0 holds every wait.
class Sequencer {
public:
    // `interval` < 0: run once; otherwise run again every `interval` after the first run.
    void start(Component& owner, std::string_view name, float wait, float interval, std::function<void()> step);
    void stop(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    bool running(const Component& owner, std::string_view name) const;
    size_t pending() const { return entries_.size(); }
    // Runs every step whose wait has ended by game time `now`, in the order they were started.
    void resume(double now);
    // The game time that new waits count from.
    void setNow(double now) { now_ = now; }

private:
    struct Entry {
        const Component* owner;
        std::string name;
        double due;
        double interval;
        std::uint64_t order;
        std::function<void()> step;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    double now_ = 0.0;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace furrow
