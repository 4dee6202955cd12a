#pragma once
#include <stdexcept>

namespace furrow {

// A call over the bridge named a class, method or field that is not there.
class JavaError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace furrow
