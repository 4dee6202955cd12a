#pragma once
#include "engine/core/ScreenCapture.h"

namespace furrow {

// The capture of a run without a window: there is no frame to save.
class NullScreenCapture : public ScreenCapture {
public:
    bool canCapture() const override { return false; }
    using ScreenCapture::capture;
    std::string capture(const std::filesystem::path&, int, NewFile::Use) override {
        return "a run without a window draws nothing to capture";
    }
};

}  // namespace furrow
