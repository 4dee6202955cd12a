#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace furrow {

// Sound through OpenAL Soft: one buffer per clip, one source per voice, the listener's gain as
// the master volume.
class OpenAlBackend : public AudioBackend {
public:
    // Opens the default device; returns null (and says why in `problem`) when there is none.
    static std::unique_ptr<OpenAlBackend> open(std::string& problem);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    Buffer upload(std::size_t length, const std::function<ClipData()>& make) override;
    Voice createVoice() override;
    void destroyVoice(Voice voice) override;
    void play(Voice voice, Buffer buffer) override;
    void stop(Voice voice) override;
    void set(Voice voice, float gain, float pitch, bool loop) override;
    bool playing(Voice voice) const override;
    void setMasterGain(float gain) override;

    // What OpenAL holds for a voice, for tests: gain, pitch, looping.
    float sourceGain(Voice voice) const;
    float sourcePitch(Voice voice) const;
    float listenerGain() const;

private:
    OpenAlBackend(void* device, void* context);

    void* device_;
    void* context_;
    std::vector<unsigned> buffers_;
};

}  // namespace furrow
