// Sound: the controller's three sources with the player's volumes and mutes,
// the click source cutting itself off, the background loop, the golden-click
// sound, the opponent's sound player, the catalogue's clips as files under the
// assets, and a second controller removing itself.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SoundFixture.h"
#include "core/scenes/AudioSourcePlay.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "minigames/SmallGameManager.h"

namespace {

using Feel = FeelManagerType;

// Adds nothing to the shared fixture. The name only groups these tests, and each one gets its own
// engine, player and log capture.
class Sound : public SoundFixture {};

// Reads each catalogue clip back from disk and puts its whole contents in a set. Two entries whose
// files held the same bytes would collapse into one and bring the count below 24, even if their
// names differed.
TEST_F(Sound, EveryCatalogueSoundIsItsOwnFileUnderTheAssets) {
    std::set<std::string> contents;
    for (const auto& [type, info] : hub_->m_AudioClipConfig.GetAudioClipInfos()) {
        auto clip = FeelControl::GetClip(type);
        // Stops the test here, because the next lines use the clip without a null check.
        ASSERT_NE(clip, nullptr) << info.Url;
        EXPECT_FALSE(clip->IsTone()) << info.Url;
        EXPECT_GT(clip->Length(), 0.0) << info.Url;
        std::string bytes;
        ASSERT_TRUE(wf::Resources::ReadFile(clip->File(), bytes));
        EXPECT_LT(bytes.size(), 16u * 1024) << info.Url << " stays a small placeholder";
        contents.insert(bytes);
    }
    EXPECT_EQ(contents.size(), 24u) << "every sound is distinct";
    // The empty type has no clip, so callers of GetClip must allow for null. The log check comes
    // after this lookup and so covers it as well as the whole catalogue.
    EXPECT_EQ(FeelControl::GetClip(AudioClipType::Empty), nullptr);
    EXPECT_FALSE(log_.Contains("ResourcesLoadAudioClip url:"));
}

struct VolumeCase {
    int volume;
    float music;
    float effect;
};

TEST_F(Sound, VolumesAreTheSettingOverAHundredAndATenthOfThatForTheMusic) {
    // The sources must exist before a setting is changed, since the two state methods push the
    // player's values into them.
    LoadFeelControl();
    // Both ends and a middle value. At 55 the effects get 55 / 100 = 0.55 and the music a tenth of
    // that, 0.055.
    for (VolumeCase c : {VolumeCase{0, 0.0f, 0.0f}, VolumeCase{55, 0.055f, 0.55f}, VolumeCase{100, 0.1f, 1.0f}}) {
        SCOPED_TRACE(c.volume);
        // One setting feeds two sources, the background loop and ClickAudioSource1, at different
        // scales. ClickAudioSource0 takes its volume from the other setting.
        Player().SettingsMusicVolume = c.volume;
        Player().SettingsDevilsEyeVolume = c.volume;
        FeelControl::Instance->SetAudioSourceState();
        FeelControl::Instance->SetAudioSourceState0();
        EXPECT_FLOAT_EQ(Source(Feel::BackgroundMusicLoop)->Volume(), c.music);
        EXPECT_FLOAT_EQ(Source(Feel::ClickAudioSource1)->Volume(), c.effect);
        EXPECT_FLOAT_EQ(Source(Feel::ClickAudioSource0)->Volume(), c.effect);
    }
    // The golden-click volume is a setting of its own.
    Player().SettingsDevilsEyeVolume = 30;
    // Only the golden-click source is refreshed here. It drops to 30 / 100 = 0.3, while
    // ClickAudioSource1 keeps the 1.0 left by the last round of the loop.
    FeelControl::Instance->SetAudioSourceState0();
    EXPECT_FLOAT_EQ(Source(Feel::ClickAudioSource0)->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(Source(Feel::ClickAudioSource1)->Volume(), 1.0f);
}

struct MuteCase {
    int bg, click, golden;
    bool bgMuted, clickMuted, goldenMuted;
};

TEST_F(Sound, AnyNonZeroSwitchMutesOnlyItsOwnSource) {
    LoadFeelControl();
    // The first row has every switch off, and the next three turn on one at a time to catch
    // crossed wiring. The last uses -1, 7 and 2 to show that a switch is tested against zero, not
    // against 1.
    for (MuteCase c : {MuteCase{0, 0, 0, false, false, false}, MuteCase{1, 0, 0, true, false, false},
                       MuteCase{0, 1, 0, false, true, false}, MuteCase{0, 0, 1, false, false, true},
                       MuteCase{-1, 7, 2, true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.bg) + "," + std::to_string(c.click) + "," + std::to_string(c.golden));
        Player().SettingsBGMusic = c.bg;
        Player().SettingsClickMusic = c.click;
        Player().SettingsDevilsEyeMusic = c.golden;
        // Changing a switch does nothing to a source by itself. SetAudioSourceState carries over
        // the first two and SetAudioSourceState0 the golden-click one, so both calls are needed
        // before the checks.
        FeelControl::Instance->SetAudioSourceState();
        FeelControl::Instance->SetAudioSourceState0();
        EXPECT_EQ(Source(Feel::BackgroundMusicLoop)->Mute(), c.bgMuted);
        EXPECT_EQ(Source(Feel::ClickAudioSource1)->Mute(), c.clickMuted);
        EXPECT_EQ(Source(Feel::ClickAudioSource0)->Mute(), c.goldenMuted);
    }
}

TEST_F(Sound, MutedAndQuietSourcesPlaySilently) {
    LoadFeelControl();
    Player().SettingsMusicVolume = 55;
    Player().SettingsClickMusic = 1;
    FeelControl::Instance->SetAudioSourceState();
    // A muted source still starts its clip. The voice exists and counts as playing, but at volume
    // 0, which is what lets a later unmute be heard in the middle of the sound.
    FeelControl::Instance->PlayClickAudioSource(AudioClipType::Coins);
    EXPECT_EQ(Playing(Feel::ClickAudioSource1), "Coins");
    EXPECT_FLOAT_EQ(null_->VolumeOf(null_->LastVoice()), 0.0f);
    Player().SettingsClickMusic = 0;
    // No second play call is made. The refresh alone must lift the running voice from 0 to 55 /
    // 100 = 0.55.
    FeelControl::Instance->SetAudioSourceState();
    EXPECT_FLOAT_EQ(null_->VolumeOf(null_->LastVoice()), 0.55f) << "applies to the sound playing now";
}

TEST_F(Sound, ASecondClickCutsOffTheFirst) {
    LoadFeelControl();
    FeelControl::Instance->PlayClickAudioSource(AudioClipType::Win);
    // The id is kept now because LastVoice moves on to the newer voice after the second click.
    const wf::VoiceId first = null_->LastVoice();
    runner_->Step(2);
    FeelControl::Instance->PlayClickAudioSource(AudioClipType::ButtonClick);
    EXPECT_FALSE(null_->IsPlaying(first));
    // One voice in total shows that the first was stopped, not left to play out under the second.
    EXPECT_EQ(null_->VoiceCount(), 1u);
    EXPECT_EQ(Playing(Feel::ClickAudioSource1), "ButtonClick");
    EXPECT_EQ(Playing(Feel::BackgroundMusicLoop), "") << "the other sources are untouched";
}

TEST_F(Sound, TheBackgroundLoopRestartsWithEachTuneAndOutlivesTheScene) {
    LoadFeelControl();
    FeelControl::Instance->PlayBackgroundMusicLoop(AudioClipType::BG2);
    EXPECT_EQ(Playing(Feel::BackgroundMusicLoop), "bg2");
    FeelControl::Instance->PlayBackgroundMusicLoop(AudioClipType::BG4);
    EXPECT_EQ(Playing(Feel::BackgroundMusicLoop), "bg4");
    EXPECT_EQ(null_->VoiceCount(), 1u) << "the old tune stops";
    // Runs many frames so that a clip played once would have a chance to end.
    runner_->Step(200);
    EXPECT_EQ(Playing(Feel::BackgroundMusicLoop), "bg4") << "it loops";

    // The pointer is taken before the scene change so that the check afterwards can tell the same
    // controller from a newly made one.
    FeelControl* kept = FeelControl::Instance;
    LoadScene(R"({"name": "Other"})");
    EXPECT_EQ(FeelControl::Instance, kept);
    EXPECT_EQ(Playing(Feel::BackgroundMusicLoop), "bg4") << "the music runs on through the scene change";
}

TEST_F(Sound, TheGoldenClickPlaysThePlayersChoice) {
    LoadFeelControl();
    // Called before a manager is set, so this covers the null case: a log line and no sound,
    // without a crash.
    FeelControl::Instance->PlayClickAudioSource0();
    EXPECT_TRUE(log_.Contains("no mini-game manager"));
    EXPECT_EQ(Playing(Feel::ClickAudioSource0), "") << "no manager: silence";

    control_->m_SmallGameManager = std::make_unique<SmallGameManager>();
    // The index is read at each play call, so a new choice needs no refresh. Index 2 gives \"Alert
    // (2)\".
    Player().SettingsGameGoldMusicIdx = 2;
    FeelControl::Instance->PlayClickAudioSource0();
    EXPECT_EQ(Playing(Feel::ClickAudioSource0), "Alert (2)");
    Player().SettingsGameGoldMusicIdx = 4;
    FeelControl::Instance->PlayClickAudioSource0();
    // The rejected index is logged with its value before the Click1 sound is used in its place.
    EXPECT_TRUE(log_.Has("GameGoldMusic:4"));
    EXPECT_EQ(Playing(Feel::ClickAudioSource0), FeelControl::GetClip(AudioClipType::Click1)->Name())
        << "a choice outside the list falls back to the first sound";
}

TEST_F(Sound, ASecondControllerRemovesItselfAndTheFirstKeepsTheSound) {
    LoadFeelControl();
    FeelControl* first = FeelControl::Instance;
    // Built from the same text as the first controller, so the two differ only in which came
    // first.
    auto copy = wf::Template::Parse(kFeelControl, "copy");
    ASSERT_TRUE(copy);
    wf::GameObject* second = runner_->GetEngine().Instantiate(*copy);
    // The root count is read after a frame has run, once the copy's removal has taken effect.
    runner_->Step();
    EXPECT_EQ(FeelControl::Instance, first);
    EXPECT_EQ(runner_->GetEngine().RootCount(), 1u) << "the copy is gone";
    (void)second;
    // Plays through the static instance to show that the copy's removal did not stop or unhook the
    // first controller's sources.
    FeelControl::Instance->PlayClickAudioSource(AudioClipType::Pop);
    EXPECT_EQ(Playing(Feel::ClickAudioSource1), "Pop");
}

TEST_F(Sound, AMissingSourceIsSilentAndLogged) {
    // Covers two kinds of absence: ClickAudioSource0 has no object at all, and ClickAudioSource1
    // has an object without an AudioSource. The first is reported on loading, the second when a
    // sound is asked of it.
    LoadScene(R"({"name": "FeelControl", "components": [{ "type": "FeelControl" }],
                  "children": [{ "name": "BackgroundMusicLoop", "components": [{ "type": "AudioSource" }] },
                               { "name": "ClickAudioSource1" }]})");
    ASSERT_NE(FeelControl::Instance, nullptr);
    EXPECT_TRUE(log_.Contains("\"ClickAudioSource0\" is missing"));
    FeelControl::Instance->PlayClickAudioSource(AudioClipType::Pop);
    EXPECT_TRUE(log_.Contains("no audio source ClickAudioSource1"));
    EXPECT_EQ(null_->VoiceCount(), 0u);
}

TEST_F(Sound, TheOpponentsPlayerUsesTheClickSettingsAndPopForEmpty) {
    // \"Mute\" is only an object's name: it has the player component but no AudioSource beside it,
    // for the null case at the end.
    LoadScene(R"({"name": "Voice", "components": [{ "type": "AudioSource" }, { "type": "AudioSourcePlay" }]},
                 {"name": "Mute", "components": [{ "type": "AudioSourcePlay" }]})");
    auto* voice = runner_->Find("Voice")->GetComponent<AudioSourcePlay>();
    Player().SettingsMusicVolume = 40;
    // The volume and mute are taken from the settings during Play, so no controller and no refresh
    // call is needed here. 40 gives 40 / 100 = 0.4, and the empty type is replaced by Pop.
    voice->Play(AudioClipType::Empty);
    ASSERT_TRUE(voice->m_Audio->IsPlaying());
    EXPECT_EQ(voice->m_Audio->Clip()->Name(), "Pop");
    EXPECT_FLOAT_EQ(voice->m_Audio->Volume(), 0.4f);
    EXPECT_FALSE(voice->m_Audio->Mute());

    Player().SettingsClickMusic = 1;
    // The switch set just before applies to this play. The clip is still assigned, so muting does
    // not skip the call.
    voice->Play(AudioClipType::Blood);
    EXPECT_EQ(voice->m_Audio->Clip()->Name(), "Blood");
    EXPECT_TRUE(voice->m_Audio->Mute());

    runner_->Find("Mute")->GetComponent<AudioSourcePlay>()->Play(AudioClipType::Win);
    EXPECT_TRUE(log_.Has("audio is null"));
}

}  // namespace
