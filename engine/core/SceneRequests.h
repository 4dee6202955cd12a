#pragma once
#include <string>

namespace furrow {

// What game code may ask of the scenes: which one is loaded, and another by name, loaded once
// the frame under way has ended.
class SceneRequests {
public:
    virtual ~SceneRequests() = default;
    virtual void load(std::string name) = 0;
    virtual const std::string& current() const = 0;
};

}  // namespace furrow
