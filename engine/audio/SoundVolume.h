#pragma once

namespace furrow {

// The game's sound level as game code sets it, without reaching the sources' voices or the
// audio's frame.
class SoundVolume {
public:
    virtual ~SoundVolume() = default;
    // 0..1, applies to every sound at once (the game's mute).
    virtual float globalVolume() const = 0;
    virtual void setGlobalVolume(float volume) = 0;
    // The player's own sound level, 0..1, under the global volume: the two multiply, so the
    // game's mute and the level a player chose stay apart.
    virtual float soundLevel() const = 0;
    virtual void setSoundLevel(float level) = 0;
};

}  // namespace furrow
