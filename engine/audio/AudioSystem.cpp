/*
 * Plays sources through backend voices and keeps their settings current. A source gets its voice
 * at its first play and keeps it until release; voiced_ lists the sources that hold one. Clips are
 * uploaded when first played and then shared by name. The end of the frame updates silence, the
 * backend's clock and the voices' settings, in that order.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipData.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Engine.h"

namespace furrow {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {
    applyMasterGain();
}

// A suspended game is silent, as an app behind a full-screen ad is.
void AudioSystem::applyMasterGain() { backend_->setMasterGain(silenced_ ? 0.0f : globalVolume_ * soundLevel_); }

AudioSystem::~AudioSystem() {
    // Voices go before the backend frees the clips they may still hold.
    for (AudioSource* s : voiced_) {
        backend_->destroyVoice(static_cast<AudioBackend::Voice>(s->voice_));
        // Back to -1, so the source no longer names a destroyed voice.
        s->voice_ = -1;
    }
}

std::unique_ptr<AudioBackend> AudioSystem::openDevice(Log& log) {
    std::string problem;
    if (auto device = OpenAlBackend::open(problem)) return device;
    log.write("Sound is off: " + problem);
    return std::make_unique<NullAudioBackend>();
}

void AudioSystem::setGlobalVolume(float volume) {
    globalVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMasterGain();
}

void AudioSystem::setSoundLevel(float level) {
    // Multiplied with the global volume: 0.5 and 0.5 give a master gain of 0.25. While the game is
    // suspended the level is stored but the gain stays 0.
    soundLevel_ = std::clamp(level, 0.0f, 1.0f);
    applyMasterGain();
}

AudioBackend::Buffer AudioSystem::buffer(const std::string& clip) {
    auto it = buffers_.find(clip);
    if (it != buffers_.end()) return it->second;
    // The upload runs before the map entry is made, so a clip name that throws leaves no entry
    // behind.
    return buffers_[clip] = backend_->upload(ClipLibrary::length(clip), [&clip] { return ClipLibrary::make(clip); });
}

void AudioSystem::apply(const AudioSource& s) const {
    // OpenAL takes no pitch of 0 or below; a sound cannot be slowed to a stop.
    backend_->set(static_cast<AudioBackend::Voice>(s.voice_), std::clamp(s.volume, 0.0f, 1.0f),
                  std::max(s.pitch, 0.01f), s.loop);
}

void AudioSystem::play(AudioSource& source) {
    if (source.clip.empty()) return;
    // A negative voice means none yet; a replay reuses the one it has.
    if (source.voice_ < 0) {
        source.voice_ = static_cast<int>(backend_->createVoice());
        voiced_.push_back(&source);
    }
    // Set before the start, so the sound does not begin with the settings of an earlier play.
    apply(source);
    backend_->play(static_cast<AudioBackend::Voice>(source.voice_), buffer(source.clip.name));
}

void AudioSystem::stop(AudioSource& source) {
    if (source.voice_ >= 0) backend_->stop(static_cast<AudioBackend::Voice>(source.voice_));
}

bool AudioSystem::playing(const AudioSource& source) const {
    return source.voice_ >= 0 && backend_->playing(static_cast<AudioBackend::Voice>(source.voice_));
}

int AudioSystem::voiceOf(const AudioSource& source) const { return source.voice_; }

void AudioSystem::release(AudioSource& source) {
    if (source.voice_ < 0) return;
    backend_->destroyVoice(static_cast<AudioBackend::Voice>(source.voice_));
    source.voice_ = -1;
    // Must leave the list too, or endFrame() would read a source that is gone.
    std::erase(voiced_, &source);
}

void AudioSystem::endFrame() {
    // The gain is sent again just when the suspended state changes.
    if (engine_.suspended() != silenced_) {
        silenced_ = engine_.suspended();
        applyMasterGain();
    }
    // Unscaled time, so slowing or pausing the game's clock does not stretch sounds.
    backend_->advance(engine_.time().unscaledDeltaTime);
    for (const AudioSource* s : voiced_) apply(*s);
}

}  // namespace furrow
