// Audio sources on the null backend (exact, on the injected clock), clip loading
// by path, the tone for a missing clip, and the mixer on SDL's dummy driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/fx/RegisterFx.h"

namespace wf {
namespace {

// Clip paths are relative to the resource root and have no extension; the mixer test adds ".wav"
// itself because it opens the file directly.
constexpr const char* kClick = "Sounds/Click/Special & Powerup (54)";  // 0.5 s
constexpr const char* kMusic = "Sounds/background music/bg1";          // 0.25 s

class AudioTest : public ::testing::Test {
protected:
    // The root and the backend are process-wide, so both are set before the source is created and
    // any clip is loaded.
    AudioTest() {
        Resources::SetRoot(std::string(WF_TEST_DIR) + "/engine/resources");
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before the move, which leaves the unique_ptr empty; AudioSystem owns the backend
        // from then on.
        null = backend.get();
        AudioSystem::SetBackend(std::move(backend));
        RegisterFx();
        source = runner.GetEngine().CreateObject("Speaker")->AddComponent<AudioSource>();
    }
    // Undoes the process-wide settings for the tests that follow. This body runs before the
    // members are destroyed, so the runner and its source still exist when the backend is
    // replaced.
    ~AudioTest() override {
        AudioSystem::SetBackend(nullptr);
        Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets");
    }
    // Rounds because the division is inexact: 0.3 / 0.05 comes out just under 6, and a plain cast
    // would run 5 steps.
    void Seconds(double s) { runner.Step(static_cast<int>(std::lround(s / 0.05))); }

    // The step length must stay equal to the divisor in Seconds.
    HeadlessRunner runner{0.05};
    NullAudioBackend* null = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsLoadByPathWithBlanksAmpersandsAndParentheses) {
    auto click = AudioClip::Load(kClick);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Name(), "Special & Powerup (54)");
    EXPECT_DOUBLE_EQ(click->Length(), 0.5);
    auto music = AudioClip::Load(kMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_DOUBLE_EQ(music->Length(), 0.25);
    EXPECT_EQ(AudioClip::Load(kClick), click) << "cached";
    // Load reports a missing clip as null; the substitute tone comes from SetClipPath.
    EXPECT_EQ(AudioClip::Load("Sounds/Click/Nothing here"), nullptr);
}

// The clip lasts 0.5 s. It is restarted at 0.3 s, still plays at 0.6 s, and ends at 0.8 s, exactly
// 0.5 s (6 + 4 steps) after the restart.
TEST_F(AudioTest, PlayRestartsAndCutsStopEnds) {
    source->SetClip(AudioClip::Load(kClick));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.3);
    source->Play();  // from the start again: the first sound is cut off
    // One voice, not two: the restart replaces the first sound instead of mixing with it.
    EXPECT_EQ(null->VoiceCount(), 1u);
    Seconds(0.3);
    EXPECT_TRUE(source->IsPlaying()) << "0.6 s after the first play, 0.3 s into the second";
    Seconds(0.2);
    EXPECT_FALSE(source->IsPlaying()) << "a clip played once ends";

    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->Stop();  // twice is harmless

    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "no clip: silent";
}

TEST_F(AudioTest, VolumeClampsAndMuteSilencesWhatPlays) {
    struct Case {
        float given, kept;
    };
    // Volume is kept within 0 to 1. NaN compares false with everything, so a plain min/max clamp
    // could let it through; it has to end as 0.
    for (Case c : {Case{0.55f, 0.55f}, Case{1.5f, 1}, Case{-0.2f, 0}, Case{NAN, 0}}) {
        source->SetVolume(c.given);
        EXPECT_EQ(source->Volume(), c.kept) << c.given;
    }
    source->SetVolume(0.8f);
    source->SetClip(AudioClip::Load(kClick));
    source->Play();
    source->SetVolume(0.4f);
    VoiceId playing = null->LastVoice();
    EXPECT_FLOAT_EQ(null->VolumeOf(playing), 0.4f) << "a volume change reaches the sound playing";
    source->SetMute(true);
    EXPECT_TRUE(source->IsPlaying()) << "muted, it plays on silently";
    // Muting sends 0 to the voice but leaves the source's own volume at 0.4, which is what
    // unmuting brings back.
    EXPECT_EQ(null->VolumeOf(playing), 0);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(null->VolumeOf(playing), 0.4f);
}

TEST_F(AudioTest, EnablingALoopingSourceRestartsIt) {
    source->SetClip(AudioClip::Load(kMusic));
    source->SetLoop(true);
    source->Play();
    // Eight lengths of the 0.25 s clip, so a source that did not loop would have ended long
    // before.
    Seconds(2);
    EXPECT_TRUE(source->IsPlaying()) << "loops";
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying()) << "disabling stops";
    {
        LogCapture log;
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(log.Contains("a disabled source cannot play"));
    }
    // The Play above was refused, so this start comes from enabling and the loop flag alone.
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying()) << "enabling a looping source starts it";

    source->SetLoop(false);
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->IsPlaying()) << "a source playing once waits for Play";

    source->Play();
    Destroy(&source->Owner());
    // Destroy is deferred: the voice lives on until the next step carries out the destruction.
    // After that step source no longer points to a live component, so the last check asks the
    // backend.
    EXPECT_EQ(null->VoiceCount(), 1u);
    runner.Step();
    EXPECT_EQ(null->VoiceCount(), 0u) << "a destroyed source stops its sound";
}

TEST_F(AudioTest, MissingClipPlaysAToneAndWarnsOnce) {
    LogCapture log;
    source->SetClipPath("Sounds/Gone/Owl");
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_TRUE(source->Clip()->IsTone());
    // A tone is named after the whole path that was asked for, while a loaded clip takes only the
    // last part, as in "bg1".
    EXPECT_EQ(source->Clip()->Name(), "Sounds/Gone/Owl");
    source->SetClipPath("Sounds/Gone/Owl");
    // The capture covers both SetClipPath calls, so a count of 1 shows that the repeated path does
    // not warn again.
    EXPECT_EQ(log.Count("Audio clip \"Sounds/Gone/Owl\" is missing: a tone plays instead"), 1u);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source->IsPlaying()) << "the tone is short";
}

// No step runs between LoadScene and the checks, so the looping source must already have started
// during loading. The owl has no loop field and stays silent, though its missing clip has become a
// tone.
TEST_F(AudioTest, TemplateSourceLoopsFromItsFirstFrame) {
    auto scene = Template::Parse(R"({"name": "Root", "children": [
        {"name": "Music", "components": [{"type": "AudioSource",
          "fields": {"clip": "Sounds/background music/bg1", "loop": true, "volume": 0.25}}]},
        {"name": "Owl", "components": [{"type": "AudioSource", "fields": {"clip": "Sounds/None/Owl"}}]}]})",
                                 "test");
    ASSERT_NE(scene, nullptr);
    runner.GetEngine().LoadScene(scene, "Sound");
    auto* music = runner.Find("Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Volume(), 0.25f);
    EXPECT_EQ(music->Clip()->Name(), "bg1");
    auto* owl = runner.Find("Owl")->GetComponent<AudioSource>();
    EXPECT_FALSE(owl->IsPlaying());
    EXPECT_TRUE(owl->Clip()->IsTone());
}

TEST(AudioBackendTest, MixerPlaysOnTheDummyDriver) {
    MixerAudioBackend mixer;
    std::string error;
    // A machine where the mixer cannot open skips the test instead of failing it.
    if (!mixer.Open(error)) GTEST_SKIP() << "no audio device: " << error;
    auto tone = AudioClip::Tone("beep");
    // Looping keeps the voice busy, so the IsPlaying checks do not depend on the length of the
    // tone. An id of 0 means that nothing was started.
    VoiceId a = mixer.Play(*tone, 0.5f, true);
    ASSERT_NE(a, 0u);
    EXPECT_TRUE(mixer.IsPlaying(a));
    VoiceId b = mixer.Play(*tone, 1, true);
    EXPECT_TRUE(mixer.IsPlaying(b));
    mixer.Stop(a);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b)) << "voices are independent";
    // None of these voices ends by itself, and b is still playing, so 41 sounds are held at once
    // by the end.
    for (int i = 0; i < 40; ++i) EXPECT_NE(mixer.Play(*tone, 1, true), 0u) << "channels grow when all are busy";
    auto file = AudioClip::FromFile(std::string(WF_TEST_DIR) + "/engine/resources/" + kClick + ".wav");
    EXPECT_NE(mixer.Play(*file, 1, false), 0u);
    auto bad = AudioClip::FromFile(std::string(WF_TEST_DIR) + "/engine/resources/Tone.wav");  // an empty file
    LogCapture log;
    // An empty file still yields a clip object; the failure shows only when it is played, as id 0
    // and a log line.
    EXPECT_EQ(mixer.Play(*bad, 1, false), 0u);
    EXPECT_TRUE(log.Contains("cannot be played"));
}

TEST(AudioBackendTest, NullBackendWhenTheMixerCannotOpen) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned; afterwards old only
    // tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Dropping the backend makes the next Backend call choose one again, now under the bad driver
    // name. The capture starts in between and still sees the warning, so the choice is made on
    // first use.
    AudioSystem::SetBackend(nullptr);
    LogCapture log;
    EXPECT_EQ(AudioSystem::Backend().Name(), "null");
    EXPECT_TRUE(log.Contains("the mixer cannot open"));
    // An unset variable and an empty one are different states, so each is restored in its own way.
    if (old) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    // Drops the null backend chosen here, so that later tests choose under the restored
    // environment.
    AudioSystem::SetBackend(nullptr);
}

}  // namespace
}  // namespace wf
