/*
 * Forwards a scene object's sound requests to the engine's audio system. Where there is none,
 * playing_ stands in for a voice.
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

AudioSystem* AudioSource::system() const { return engine().find<AudioSystem>(); }

void AudioSource::play() {
    if (AudioSystem* a = system()) {
        a->play(*this);
    } else {
        // With no system nothing times the clip, so even one that does not loop counts as playing
        // until stop().
        playing_ = !clip.empty();
    }
}

void AudioSource::stop() {
    if (AudioSystem* a = system()) a->stop(*this);
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    if (const AudioSystem* a = system()) return a->playing(*this);
    return playing_;
}

void AudioSource::awake() {
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    // The system keeps a raw pointer to each source with a voice, so it has to drop this one
    // before the object dies.
    if (AudioSystem* a = system()) a->release(*this);
}

}  // namespace furrow
