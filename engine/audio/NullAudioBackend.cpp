/*
 * Stands in for a sound device by keeping numbers: upload records a clip's length in seconds, play
 * copies that length into a voice, and advance moves the voice along until the clip runs out.
 * Buffer and voice handles are indexes into the two vectors, so entries are reused or appended,
 * not erased.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/ClipData.h"

namespace furrow {

AudioBackend::Buffer NullAudioBackend::upload(std::size_t length, const std::function<ClipData()>&) {
    // The clip maker is not called, since the sample count alone gives the duration; the cast
    // keeps fractions of a second.
    lengths_.push_back(static_cast<double>(length) / ClipData::kSampleRate);
    return static_cast<Buffer>(lengths_.size() - 1);
}

AudioBackend::Voice NullAudioBackend::createVoice() {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].used) {
            voices_[i] = State{};
            voices_[i].used = true;
            return static_cast<Voice>(i);
        }
    voices_.push_back(State{});
    voices_.back().used = true;
    return static_cast<Voice>(voices_.size() - 1);
}

void NullAudioBackend::destroyVoice(Voice voice) { voices_.at(voice) = State{}; }

void NullAudioBackend::play(Voice voice, Buffer buffer) {
    State& v = voices_.at(voice);
    v.playing = true;
    v.position = 0.0;
    v.length = lengths_.at(buffer);
}

void NullAudioBackend::stop(Voice voice) { voices_.at(voice).playing = false; }

void NullAudioBackend::set(Voice voice, float, float pitch, bool loop) {
    State& v = voices_.at(voice);
    v.pitch = pitch;
    v.loop = loop;
}

bool NullAudioBackend::playing(Voice voice) const { return voices_.at(voice).playing; }

void NullAudioBackend::advance(float seconds) {
    for (State& v : voices_) {
        if (!v.playing) continue;
        v.position += static_cast<double>(seconds) * v.pitch;
        // At pitch 2 a one-second clip ends after 0.5 seconds; a looping voice plays on while its
        // position grows past the length.
        if (v.position >= v.length && !v.loop) v.playing = false;
    }
}

}  // namespace furrow
