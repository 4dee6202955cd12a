#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace furrow {

// No sound at all, but voices play for as long as their clips last (at their pitch), so a
// headless run sees the same playing states as a real device would give.
class NullAudioBackend : public AudioBackend {
public:
    Buffer upload(std::size_t length, const std::function<ClipData()>& make) override;
    Voice createVoice() override;
    void destroyVoice(Voice voice) override;
    void play(Voice voice, Buffer buffer) override;
    void stop(Voice voice) override;
    void set(Voice voice, float gain, float pitch, bool loop) override;
    bool playing(Voice voice) const override;
    void setMasterGain(float gain) override { masterGain_ = gain; }
    void advance(float seconds) override;
    float masterGain() const { return masterGain_; }

private:
    struct State {
        bool used = false;
        bool playing = false;
        bool loop = false;
        float pitch = 1.0f;
        double position = 0.0;
        double length = 0.0;
    };
    std::vector<double> lengths_;
    std::vector<State> voices_;
    float masterGain_ = 1.0f;
};

}  // namespace furrow
