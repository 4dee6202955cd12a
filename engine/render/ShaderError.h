#pragma once
#include <stdexcept>

namespace furrow {

// A GLSL program that does not compile or link; the message names it and gives the driver's log.
class ShaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace furrow
