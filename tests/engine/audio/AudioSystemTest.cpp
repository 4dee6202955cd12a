/*
 * Plays short silent clips through an AudioSystem and checks when sources stop and which gains and
 * pitches reach the backend. Most tests use the null backend, where playing is only a matter of
 * elapsed time, and one goes through OpenAL itself. Each test picks its backend by calling start
 * before it touches the source, and frames moves the clock that playback follows.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipData.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/TestSupport.h"

namespace furrow {
namespace {

// OpenAL Soft reads its driver list once a process, at the first call, whichever test makes
// it: the test binary plays through OpenAL Soft's null output from the start.
const bool kNullOutput = setenv("ALSOFT_DRIVERS", "null", 1) == 0;

// Silent clips of their own: "test_jingle" lasts 1.5 s, "test_loop" 0.5 s and loops.
size_t samplesIn(double seconds) { return static_cast<size_t>(seconds * ClipData::kSampleRate); }
ClipData silence(double seconds, bool loops) {
    return ClipData{std::vector<std::int16_t>(samplesIn(seconds), 0), loops};
}
// How many times a clip's samples were made.
int made = 0;

// An engine with an audio system over `backend` and one source playing `clip`.
class AudioSystemTest : public ::testing::Test {
protected:
    // The counter is global and outlives a test, so it starts again from 0 here. Each clip is
    // added with its length in samples beside the function that makes them, so the length is known
    // without making any.
    AudioSystemTest() {
        made = 0;
        ClipLibrary::add("test_jingle", samplesIn(1.5), [] {
            ++made;
            return silence(1.5, false);
        });
        ClipLibrary::add("test_loop", samplesIn(0.5), [] {
            ++made;
            return silence(0.5, true);
        });
    }
    // The audio system needs the engine first, and must be provided and placed in the frame order
    // before frames run. Being in endFrame, it sees what a source was given during the frame.
    void start(std::unique_ptr<AudioBackend> backend) {
        engine = std::make_unique<Engine>(registry, Platform{}, dir.path());
        audio = std::make_unique<AudioSystem>(*engine, std::move(backend));
        engine->provide(*audio);
        engine->setFrameOrder({.endFrame = {audio.get()}});
        source = &engine->world().createObject("Tractor").addComponent<AudioSource>();
    }
    // The engine goes first, so the world's sources are destroyed while the audio system still
    // exists. Left to the members' own order, the audio system, declared later, would go first.
    void TearDown() override {
        engine.reset();
        audio.reset();
    }
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }

    test::TempDir dir;
    ComponentRegistry registry;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<AudioSystem> audio;
    AudioSource* source = nullptr;
};

TEST_F(AudioSystemTest, AClipPlaysForItsLengthAtItsPitch) {
    start(std::make_unique<NullAudioBackend>());
    source->clip.name = "test_jingle";
    source->pitch = 2.0f;
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // Seven frames of 0.1 s at pitch 2 make 1.4 s of the 1.5 s clip; the eighth makes 1.6 s and
    // ends it.
    frames(7);
    EXPECT_TRUE(source->isPlaying()) << "0.7 s at double speed is 1.4 s of the clip";
    frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(made, 0) << "where no sound is heard, none is made: the length is enough";
}

TEST_F(AudioSystemTest, ALoopPlaysOnUntilStoppedOrDisabled) {
    start(std::make_unique<NullAudioBackend>());
    source->clip.name = "test_loop";
    source->loop = true;
    source->play();
    // Three seconds, six times the length of the clip.
    frames(30);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    source->play();
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSystemTest, NoClipPlaysNothing) {
    start(std::make_unique<NullAudioBackend>());
    source->play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSystemTest, TheGlobalVolumeIsClampedAndGoesToTheMaster) {
    auto backend = std::make_unique<NullAudioBackend>();
    // Taken before the backend is moved into the audio system, which owns it from then on; the
    // object stays where it is, so the reference holds.
    NullAudioBackend& null = *backend;
    start(std::move(backend));
    audio->setGlobalVolume(0.25f);
    EXPECT_FLOAT_EQ(null.masterGain(), 0.25f);
    audio->setGlobalVolume(3.0f);
    EXPECT_FLOAT_EQ(audio->globalVolume(), 1.0f);
    audio->setGlobalVolume(-1.0f);
    EXPECT_FLOAT_EQ(null.masterGain(), 0.0f);
}

TEST_F(AudioSystemTest, ThePlayersSoundLevelScalesTheGlobalVolumeWithoutChangingIt) {
    auto backend = std::make_unique<NullAudioBackend>();
    NullAudioBackend& null = *backend;
    start(std::move(backend));
    // The master gain is the global volume times the sound level: 1 x 0.6 here, 0 x 0.6 when
    // muted, and 1 x 0.6 again afterwards. The level is kept apart, so muting doesn't lose it.
    audio->setSoundLevel(0.6f);
    EXPECT_FLOAT_EQ(null.masterGain(), 0.6f);
    audio->setGlobalVolume(0.0f);  // the game's mute
    EXPECT_FLOAT_EQ(null.masterGain(), 0.0f);
    EXPECT_FLOAT_EQ(audio->soundLevel(), 0.6f);
    audio->setGlobalVolume(1.0f);
    EXPECT_FLOAT_EQ(null.masterGain(), 0.6f) << "unmuted, back to the player's level";
    EXPECT_FLOAT_EQ(audio->globalVolume(), 1.0f);
    audio->setSoundLevel(1.7f);
    EXPECT_FLOAT_EQ(audio->soundLevel(), 1.0f);
}

// The real OpenAL path, on OpenAL Soft's null output so that it runs without a sound card.
TEST_F(AudioSystemTest, OpenAlSourcesFollowVolumePitchAndTheGlobalVolume) {
    ASSERT_TRUE(kNullOutput);
    std::string problem;
    // On failure the pointer is empty and the reason is in the string, which the assertion prints.
    auto backend = OpenAlBackend::open(problem);
    ASSERT_TRUE(backend) << problem;
    OpenAlBackend& al = *backend;
    start(std::move(backend));
    source->clip.name = "test_loop";
    source->loop = true;
    source->volume = 0.5f;
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // Unlike the null backend, OpenAL needs the samples themselves, so the clip is made once.
    EXPECT_EQ(made, 1);
    // Changed while the source plays, so the new values have to reach OpenAL through the end of
    // the next frame.
    source->pitch = 1.7f;
    source->volume = 2.0f;
    audio->setGlobalVolume(0.3f);
    frames(1);
    const auto voice = static_cast<AudioBackend::Voice>(audio->voiceOf(*source));
    EXPECT_FLOAT_EQ(al.listenerGain(), 0.3f);
    EXPECT_FLOAT_EQ(al.sourcePitch(voice), 1.7f) << "the pitch reached OpenAL by the end of the frame";
    // The global volume sits on the listener alone: the source's gain is 2.0 clamped to 1.0, not
    // 0.3.
    EXPECT_FLOAT_EQ(al.sourceGain(voice), 1.0f) << "volume is clamped to 1";
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace furrow
