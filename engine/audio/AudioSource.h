#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace furrow {

// A sound emitter on a scene object: one clip at a time, with pitch, volume and looping.
// The audio system plays it through OpenAL, or silently where there is no sound device.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;
    float pitch = 1.0f;

    void play();
    void stop();
    bool isPlaying() const;

    void awake() override;
    void onDisable() override;

private:
    bool playing_ = false;
};

}  // namespace furrow
