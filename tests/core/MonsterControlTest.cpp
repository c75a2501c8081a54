// The opponent picture: the boss drawn for each opponent, its icon, and the
// border and stars of the grade its win count has reached.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/scenes/AudioSourcePlay.h"
#include "core/scenes/MonsterControl.h"
#include "core/scenes/FeelControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/SpriteRenderer.h"
#include "tests/core/SpineFixture.h"

namespace {

// Builds by hand the object tree the component under test works on: a root holding "Avatar" (Icon,
// Border, five Stars) and "Bat/Image". The helpers below look sprites up by these paths, so
// renaming an object here means changing them as well.
class Avatar : public SpineFixture {
protected:
    void SetUp() override {
        SpineFixture::SetUp();
        ReadyPlayer(GameState::StartGame);
        wf::Engine& engine = runner_->GetEngine();
        wf::GameObject* root = engine.CreateObject("MonsterControl");
        wf::GameObject* avatar = engine.CreateObject("Avatar", root);
        voice_ = avatar->AddComponent<wf::AudioSource>();
        avatar->AddComponent<AudioSourcePlay>();
        for (const char* name : {"Icon", "Border"}) engine.CreateObject(name, avatar)->AddComponent<wf::SpriteRenderer>();
        wf::GameObject* stars = engine.CreateObject("Stars", avatar);
        for (int i = 1; i <= 5; ++i) {
            engine.CreateObject("Star" + std::to_string(i), stars)->AddComponent<wf::SpriteRenderer>();
        }
        engine.CreateObject("Image", engine.CreateObject("Bat", root))->AddComponent<wf::SpriteRenderer>();
        // Set before the component exists, because the first test expects the paying player's bat
        // picture straight after SetUp, with no call of its own.
        control_->m_UData.CumulativeConsumption = 6;
        // Added last, so that the children and the spend are in place when the component first
        // runs in the step below.
        avatar_ = root->AddComponent<MonsterControl>();
        runner_->Step();
    }
    // The path is relative to the root and must name an object built in SetUp. An inactive parent
    // also gives "<hidden>". "Avatar" itself carries no SpriteRenderer, so it can be asked for
    // only while hidden.
    std::string Sprite(const std::string& path) {
        wf::GameObject* object = runner_->Find("MonsterControl/" + path);
        return object->ActiveInHierarchy() ? object->GetComponent<wf::SpriteRenderer>()->sprite : "<hidden>";
    }
    // Packs the five stars into one string: '-' hidden, 'Y' yellow, 'g' grey, '?' any other
    // sprite. "YYggg" is thus two stars lit out of five.
    std::string Stars() {
        std::string out;
        for (int i = 1; i <= 5; ++i) {
            const std::string s = Sprite("Avatar/Stars/Star" + std::to_string(i));
            out += s == "<hidden>" ? '-' : s.ends_with("StarYellow") ? 'Y' : s.ends_with("StarGrey") ? 'g' : '?';
        }
        return out;
    }

    MonsterControl* avatar_ = nullptr;
    wf::AudioSource* voice_ = nullptr;
};

TEST_F(Avatar, HiddenUntilTheFirstOpponentAndTheBatShowsAPayingPlayer) {
    EXPECT_EQ(MonsterControl::Instance, avatar_);
    EXPECT_EQ(Sprite("Avatar"), "<hidden>");
    EXPECT_EQ(Sprite("Bat/Image"), "Art/Other/pingfen2");
    control_->m_UData.CumulativeConsumption = 0;
    avatar_->SetBatImage();
    EXPECT_EQ(Sprite("Bat/Image"), "Art/Other/pingfen1");
}

TEST_F(Avatar, TheGradeFollowsTheWinsCountedSoFar) {
    struct Case {
        int wins;
        const char* border;
        const char* stars;
    };
    // The rows sit on both sides of a threshold: 30 wins show no stars, while 31 light the first
    // and show the other four in grey.
    const Case cases[] = {
        {0, "Border1", "-----"},      {30, "Border1", "-----"},        {31, "Border1", "Ygggg"},
        {121, "Border1", "YYggg"},    {99999999, "Border7", "YYYYY"},
        {100000000, "Border7", "YYYYY"},  // past the last grade: the last grade
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        control_->m_SData->ChallengeBossDatas.Find(17)->Num = c.wins;
        avatar_->ShowBoss(17);
        EXPECT_EQ(Sprite("Avatar/Icon"), "Art/Challenge/17");
        EXPECT_EQ(Sprite("Avatar/Border"), std::string("Art/Other/") + c.border);
        EXPECT_EQ(Stars(), c.stars);
    }
}

TEST_F(Avatar, AWinCountsForTheBossShownAndAMissingRecordCountsNone) {
    control_->m_SData->ChallengeBossDatas.Find(5)->Num = 30;
    avatar_->ShowBoss(5);
    // Takes the record from 30 to 31, just over the first threshold. ShowBoss runs again before
    // the stars are read.
    avatar_->SetBossNum();
    EXPECT_EQ(control_->m_SData->ChallengeBossDatas.Find(5)->Num, 31);
    avatar_->ShowBoss(5);
    EXPECT_EQ(Stars(), "Ygggg");

    // With the record gone, ShowBoss logs the index and falls back to the lowest border, and
    // SetBossNum logs too instead of creating a record.
    control_->m_SData->ChallengeBossDatas.Erase(9);
    wf::LogCapture log;
    avatar_->ShowBoss(9);
    EXPECT_TRUE(log.Has("ChallengeBossDatas:9"));
    EXPECT_EQ(Sprite("Avatar/Border"), "Art/Other/Border1");
    avatar_->SetBossNum();
    EXPECT_TRUE(log.Has("m_BossIdx:9"));
    EXPECT_FALSE(control_->m_SData->ChallengeBossDatas.Contains(9));
}

TEST_F(Avatar, AHitPlaysTheAvatarsPop) {
    wf::Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets");  // the game's sounds
    avatar_->ShowBoss(3);
    avatar_->PlayAudio();
    // Without this check, two null clips would compare equal below and the test would pass with no
    // sound.
    ASSERT_NE(voice_->Clip(), nullptr);
    EXPECT_EQ(voice_->Clip(), FeelControl::GetClip(AudioClipType::Pop));
}

TEST_F(Avatar, EveryDrawIsOneOfTheSixtyFourBosses) {
    std::set<int> seen;
    // With even draws, the chance that 2000 of them miss at least one of 64 bosses is about 64 *
    // (63/64)^2000, or roughly one in 10^12, so the final count is not flaky.
    for (int i = 0; i < 2000; ++i) {
        avatar_->SetIcon();
        const int idx = avatar_->GetBossIdx();
        ASSERT_GE(idx, 0);
        ASSERT_LT(idx, 64);
        seen.insert(idx);
        ASSERT_EQ(Sprite("Avatar/Icon"), "Art/Challenge/" + std::to_string(idx));
    }
    EXPECT_EQ(seen.size(), 64u);
}

}  // namespace
