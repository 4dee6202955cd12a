#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundVolume.h"
#include "engine/core/EngineSystem.h"

namespace furrow {

class AudioSource;
class Engine;
class Log;

// Plays the audio sources through a backend: OpenAL where a device opens, else the null
// backend (headless runs always use it). Each frame it carries the sources' volume, pitch and
// looping over to their voices, times the global volume, and notes which sounds have ended.
class AudioSystem final : public EngineSystem, public SoundVolume {
public:
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    // OpenAL's default device, or the null backend with one log line saying that sound is off.
    static std::unique_ptr<AudioBackend> openDevice(Log& log);

    float globalVolume() const override { return globalVolume_; }
    // Clamped to 0..1.
    void setGlobalVolume(float volume) override;
    float soundLevel() const override { return soundLevel_; }
    void setSoundLevel(float level) override;

    void play(AudioSource& source);
    void stop(AudioSource& source);
    bool playing(const AudioSource& source) const;
    // The backend's voice of a source that has played, else -1.
    int voiceOf(const AudioSource& source) const;
    // The source goes away: its voice is freed.
    void release(AudioSource& source);
    void endFrame() override;

private:
    AudioBackend::Buffer buffer(const std::string& clip);
    void apply(const AudioSource& source) const;
    void applyMasterGain();

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, AudioBackend::Buffer> buffers_;
    std::vector<AudioSource*> voiced_;
    float globalVolume_ = 1.0f;
    float soundLevel_ = 1.0f;
    bool silenced_ = false;
};

}  // namespace furrow
