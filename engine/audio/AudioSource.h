#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace furrow {

class AudioSystem;

// A sound emitter on a scene object: one clip at a time, with pitch, volume and looping.
// The audio system plays it through OpenAL, or silently where there is no sound device;
// changes to volume, pitch and loop take effect by the end of the frame.
class AudioSource : public Component {
public:
    static void describe(ComponentRegistry& registry);

    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;
    float pitch = 1.0f;

    // Starts the clip from its beginning (again, if it was playing).
    void play();
    void stop();
    bool isPlaying() const;

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class AudioSystem;
    AudioSystem& system() const;
    int voice_ = -1;
};

}  // namespace furrow
