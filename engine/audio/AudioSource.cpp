/*
 * Describes the sound component's fields to the registry and forwards playback to the engine's
 * audio system. Disabling a source stops its sound but keeps its voice for the next play;
 * destroying it gives the voice back.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace furrow {

void AudioSource::describe(ComponentRegistry& registry) {
    registry.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch);
}

AudioSystem& AudioSource::system() const { return engine().get<AudioSystem>(); }

void AudioSource::play() { system().play(*this); }

void AudioSource::stop() { system().stop(*this); }

bool AudioSource::isPlaying() const { return system().playing(*this); }

void AudioSource::awake() {
    // Without a clip there is nothing to start.
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() { stop(); }

// The system holds a pointer to a source that has played, so it must be told before the source
// goes.
void AudioSource::onDestroy() { system().release(*this); }

}  // namespace furrow
