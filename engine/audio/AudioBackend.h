#pragma once
namespace furrow {

struct ClipData;

// Where sound goes: an OpenAL device, or nowhere (NullAudioBackend keeps time only). Buffers
// hold clips; voices play them.
class AudioBackend {
public:
    using Buffer = unsigned;
    using Voice = unsigned;

    virtual ~AudioBackend() = default;
    virtual Buffer upload(const ClipData& clip) = 0;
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
