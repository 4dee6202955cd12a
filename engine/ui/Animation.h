#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"

namespace furrow {

// Named clips that key-frame the object and its children. One clip plays at a time; each clip
// keeps its own playing speed (0 freezes it where it stands). Runs on scaled game time.
class Animation : public Component {
public:
    static void describe(ComponentRegistry& registry);

    AnimationClips clips;
    std::string playAutomatically;  // a clip started when the object first becomes active

    // Starts the clip from its beginning, or lets it go on if it is playing (also frozen);
    // any other clip of this component stops. Unknown names do nothing.
    void play(const std::string& name);
    void stop(const std::string& name);
    void stop();
    bool isPlaying(const std::string& name) const;
    void setSpeed(const std::string& name, float speed);
    float speed(const std::string& name) const;

    void start() override;
    void update() override;

private:
    struct State {
        float time = 0.0f;
        float speed = 1.0f;
        bool playing = false;
    };
    void apply(const AnimationClip& clip, float t);

    std::map<std::string, State> states_;
};

}  // namespace furrow
