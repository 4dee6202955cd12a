#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Component;

// Timed sequences: steps that run after a wait, owned by a component and addressed by name.
// Waits count scaled game time, which a time scale of 0 holds, or unscaled time, which runs on.
class Sequencer {
public:
    enum class Timing { Scaled, Unscaled };

    // `interval` < 0: run once; otherwise run again every `interval` after the first run.
    void start(Component& owner, std::string_view name, float wait, float interval, std::function<void()> step,
               Timing timing = Timing::Scaled);
    void stop(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    bool running(const Component& owner, std::string_view name) const;
    size_t pending() const { return entries_.size(); }
    // Runs every step whose wait has ended by game time `now` (unscaled time `unscaledNow`),
    // in the order they were started.
    void resume(double now, double unscaledNow);
    // The times that new waits count from.
    void setNow(double now, double unscaledNow) {
        now_ = now;
        unscaledNow_ = unscaledNow;
    }

private:
    struct Entry {
        const Component* owner;
        std::string name;
        double due;
        double interval;
        std::uint64_t order;
        std::function<void()> step;
        Timing timing = Timing::Scaled;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    double now_ = 0.0;
    double unscaledNow_ = 0.0;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace furrow
