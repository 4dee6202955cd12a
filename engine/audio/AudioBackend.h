#pragma once
#include <cstddef>
#include <functional>

namespace furrow {

struct ClipData;

// Where sound goes: an OpenAL device, or nowhere (NullAudioBackend keeps time only). Buffers
// hold clips; voices play them.
class AudioBackend {
public:
    using Buffer = unsigned;
    using Voice = unsigned;

    virtual ~AudioBackend() = default;
    // A clip of `length` samples: a backend that plays sound makes it, one that keeps time only
    // need not.
    virtual Buffer upload(std::size_t length, const std::function<ClipData()>& make) = 0;
    virtual Voice createVoice() = 0;
    virtual void destroyVoice(Voice voice) = 0;
    // Starts `buffer` on the voice from its beginning.
    virtual void play(Voice voice, Buffer buffer) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void set(Voice voice, float gain, float pitch, bool loop) = 0;
    virtual bool playing(Voice voice) const = 0;
    virtual void setMasterGain(float gain) = 0;
    // Real time passing, for a backend that has no clock of its own.
    virtual void advance(float /*seconds*/) {}
};

}  // namespace furrow
