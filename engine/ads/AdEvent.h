#pragma once
#include <functional>
#include <vector>

namespace furrow {

// An SDK event that any number of handlers may listen to; they run in the order attached.
template <class... Args>
class AdEvent {
public:
    void add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    // A handler may destroy the object that carries the event: the others still run, from a copy.
    void fire(Args... args) const {
        const std::vector<std::function<void(Args...)>> handlers = handlers_;
        for (const auto& h : handlers) h(args...);
    }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace furrow
