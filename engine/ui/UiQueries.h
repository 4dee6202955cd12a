#pragma once
#include <glm/glm.hpp>

namespace furrow {

// What game code may ask of the screen-space UI, without reaching its objects or its pass.
class UiQueries {
public:
    virtual ~UiQueries() = default;
    // Whether a UI object takes a pointer at this point (pointer space): what lies under it,
    // such as a steering wheel drawn by the GUI pass, must leave that pointer alone.
    virtual bool takesPointer(glm::vec2 pointer) const = 0;
    // Whether a dialog or panel covering the screen is open (see UiLayout): it takes every
    // pointer and key.
    virtual bool modalOpen() const = 0;
};

}  // namespace furrow
