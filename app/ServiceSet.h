#pragma once
#include <memory>
#include <utility>
#include <vector>

namespace furrow {

// Owns the engine's services in the order they were made and destroys them in reverse, so a
// service outlives the ones built on it.
class ServiceSet {
public:
    ServiceSet() = default;
    ServiceSet(const ServiceSet&) = delete;
    ServiceSet& operator=(const ServiceSet&) = delete;
    ~ServiceSet() {
        while (!held_.empty()) held_.pop_back();
    }

    template <class T, class... Args>
    T& make(Args&&... args) {
        auto holder = std::make_unique<Holder<T>>(std::forward<Args>(args)...);
        T& ref = holder->value;
        held_.push_back(std::move(holder));
        return ref;
    }

private:
    struct Base {
        virtual ~Base() = default;
    };
    template <class T>
    struct Holder : Base {
        template <class... Args>
        explicit Holder(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };
    std::vector<std::unique_ptr<Base>> held_;
};

}  // namespace furrow
