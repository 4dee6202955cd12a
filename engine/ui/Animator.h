#pragma once
#include <string>

#include "engine/core/Component.h"

namespace furrow {

// An animation controller with one boolean parameter that chooses between two clips of the
// object's Animation: setting the parameter to a new value plays that value's clip.
class Animator : public Component {
public:
    static void describe(ComponentRegistry& registry);

    std::string parameter;
    std::string clipWhenTrue;
    std::string clipWhenFalse;
    bool initialValue = false;

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;

    // Each activation starts from the initial value, as a controller re-enters its first state.
    void onEnable() override { value_ = initialValue; }

private:
    bool value_ = false;
};

}  // namespace furrow
