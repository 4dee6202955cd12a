/*
 * Plays clips through OpenAL, with buffers and sources addressed by their OpenAL names. open()
 * makes the new context current and hands device and context to the object, and the al calls in
 * the other methods rely on that context staying current. Uploaded buffers are recorded and
 * deleted with the backend, while voices are not recorded, so whoever creates one ends it with
 * destroyVoice().
 */
#include "engine/audio/OpenAlBackend.h"

#include <al.h>
#include <alc.h>

#include "engine/audio/ClipData.h"
#include "engine/core/QuietStderr.h"

namespace furrow {

namespace {

ALCcontext* asContext(void* c) { return static_cast<ALCcontext*>(c); }
ALCdevice* asDevice(void* d) { return static_cast<ALCdevice*>(d); }

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::open(std::string& problem) {
    ALCdevice* device = nullptr;
    {
        // The inner block limits `quiet` to the opening call.
        QuietStderr quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        problem = "no audio device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Either step can fail, so the context is destroyed only if it was made, while the device is
    // closed in both cases.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        problem = "the audio device gave no context";
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::OpenAlBackend(void* device, void* context) : device_(device), context_(context) {}

OpenAlBackend::~OpenAlBackend() {
    // The order matters: deleting buffers needs a current context, a context is released before it
    // is destroyed, and a device cannot close while it still has one.
    if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(asContext(context_));
    alcCloseDevice(asDevice(device_));
}

// The length goes unused because the made clip carries its own size. OpenAL copies the samples, so
// `clip` may go on return; 1000 samples are passed as 2000 bytes.
AudioBackend::Buffer OpenAlBackend::upload(std::size_t, const std::function<ClipData()>& make) {
    const ClipData clip = make();
    ALuint b = 0;
    alGenBuffers(1, &b);
    alBufferData(b, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), ClipData::kSampleRate);
    buffers_.push_back(b);
    return b;
}

AudioBackend::Voice OpenAlBackend::createVoice() {
    ALuint s = 0;
    alGenSources(1, &s);
    // The game's sounds are heard as if at the listener, not placed in the world.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
    return s;
}

void OpenAlBackend::destroyVoice(Voice voice) {
    alSourceStop(voice);
    alDeleteSources(1, &voice);
}

void OpenAlBackend::play(Voice voice, Buffer buffer) {
    // OpenAL refuses a new buffer on a source that is playing or paused, so the voice is stopped
    // first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(voice);
}

void OpenAlBackend::stop(Voice voice) { alSourceStop(voice); }

void OpenAlBackend::set(Voice voice, float gain, float pitch, bool loop) {
    alSourcef(voice, AL_GAIN, gain);
    alSourcef(voice, AL_PITCH, pitch);
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool OpenAlBackend::playing(Voice voice) const {
    // This value stands if the query fails, so an invalid voice reads as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// OpenAL multiplies this with each source's own gain: 0.5 here and 0.5 on a voice sound at 0.25.
void OpenAlBackend::setMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

float OpenAlBackend::sourceGain(Voice voice) const {
    ALfloat g = 0.0f;
    alGetSourcef(voice, AL_GAIN, &g);
    return g;
}

float OpenAlBackend::sourcePitch(Voice voice) const {
    ALfloat p = 0.0f;
    alGetSourcef(voice, AL_PITCH, &p);
    return p;
}

float OpenAlBackend::listenerGain() const {
    ALfloat g = 0.0f;
    alGetListenerf(AL_GAIN, &g);
    return g;
}

}  // namespace furrow
