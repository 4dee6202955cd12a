#include "engine/audio/AudioSource.h"

namespace furrow {

void AudioSource::play() { playing_ = true; }

void AudioSource::stop() { playing_ = false; }

bool AudioSource::isPlaying() const { return playing_; }

void AudioSource::awake() {
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace furrow
