/*
 * Checks the catalogues a GameConfig hub fills when Init runs, above all the icon paths in
 * m_IconConfig. Each test gets its own hub from the fixture and fills it, then looks icons up by
 * key or position. The number of challenge pictures follows the hub's ChallengeMaxBoss, so that
 * must be set before Init.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CatalogueFilingTestSupport.h"
#include "TestContext.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

// A hub filled the way the game fills it: Instance first, then Init.
class IconConfigHub : public ::testing::Test {
protected:
    // Init is left to the tests, since one of them changes ChallengeMaxBoss before filling.
    void SetUp() override { hub_ = &context_.NewHub(false); }
    const IconConfig& icons() const { return hub_->m_IconConfig; }

    wf::test::TestContext context_;
    GameConfig* hub_ = nullptr;
};

}  // namespace

TEST_F(IconConfigHub, HubFillsEveryFightAndRewardCatalogue) {
    hub_->Init();
    // 64 of the 183 icons are challenge pictures, keyed 0 to 63.
    EXPECT_EQ(icons().GetIcons().size(), 119u + 64u);
    EXPECT_EQ(icons().GetIconsTexture().size(), 2u);
    EXPECT_EQ(hub_->m_MonstersConfig.GetMonsterInfos().size(), 7u);
    EXPECT_EQ(hub_->m_MonstersConfig.GetChallengeBossInfoMap().size(), 42u);
    EXPECT_EQ(hub_->m_DevilsEyeConfig.GetDevilsEyes().size(), 5u);
    EXPECT_EQ(hub_->m_SmallGameConfig.GetGames().size(), 38u);
    EXPECT_EQ(hub_->m_OthersConfig.GetCandleBuffs().size(), 15u);
    EXPECT_EQ(hub_->m_ChestsConfig.GetChestInfo().size(), 23u);
    EXPECT_EQ(hub_->m_AudioClipConfig.GetAudioClipInfos().size(), 24u);
}

TEST_F(IconConfigHub, PathsAreFolderAndKeyInFilingOrder) {
    hub_->Init();
    struct Case {
        const char* key;
        const char* path;
    };
    const Case cases[] = {
        {"StarGrey", "Art/Common/StarGrey"},
        {"Blue 1", "Art/Buttons/Rectangle/Blue 1"},
        {"Special1", "Art/gem/Special1"},
        {"10032", "Art/Games/10032"},
        {"Coin5", "Art/Common/Coin5"},
        {"2_tag_already_have", "Art/Sprites/2_tag_already_have"},
        {"2006_5", "Art/Equipment/2006_5"},
        {"Icon_Chest_Open_05", "Art/ChestIcon/Icon_Chest_Open_05"},
        {"0", "Art/Challenge/0"},
        {"63", "Art/Challenge/63"},
        {"Border7", "Art/Other/Border7"},
    };
    wf::LogCapture log;
    for (const Case& c : cases) {
        const std::string* path = icons().GetIconsByKey(c.key);
        ASSERT_NE(path, nullptr) << c.key;
        EXPECT_EQ(*path, c.path);
    }
    EXPECT_TRUE(log.Lines().empty());
    const auto& all = icons().GetIcons();
    EXPECT_EQ(all.KeyAt(0), "StarGrey");
    // Positions add up: 112 icons at 0 to 111, the 64 challenge pictures at 112 to 175, then
    // Border1 at 176 to Border7 at 182.
    EXPECT_EQ(all.IndexOf("Icon_Chest_Open_05"), 111);
    EXPECT_EQ(all.IndexOf("0"), 112);
    EXPECT_EQ(all.IndexOf("Border1"), 176);
    EXPECT_EQ(all.KeyAt(all.size() - 1), "Border7");
    EXPECT_EQ(all.Find("64"), nullptr);
    EXPECT_EQ(*icons().GetTexture("IceBubble"), "Art/Monsters/IceBubble");
    EXPECT_EQ(icons().GetIconsTexture().KeyAt(1), "ColorBubble");
}

TEST_F(IconConfigHub, TroublemakerPicturesFollowChallengeMaxBoss) {
    hub_->ChallengeMaxBoss = 3;
    hub_->Init();
    // A limit of 3 files the keys 0, 1 and 2; the limit itself is not a key.
    EXPECT_EQ(icons().GetIcons().size(), 119u + 3u);
    EXPECT_NE(icons().GetIcons().Find("2"), nullptr);
    EXPECT_EQ(icons().GetIcons().Find("3"), nullptr);

    // Without a hub there is no limit to read: Init logs, files no challenge picture and still
    // adds the other 119.
    context_.UseHub(nullptr);
    IconConfig alone;
    wf::LogCapture log;
    alone.Init();
    EXPECT_EQ(alone.GetIcons().size(), 119u);
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(IconConfigHub, LanguageKeysAndMisses) {
    hub_->Init();
    // No player state yet: the first language.
    EXPECT_EQ(*icons().GetIconsByKey("tag_already_have"), "Art/Sprites/0_tag_already_have");

    ScopedPlayer player(0);
    for (int language : {0, 1, 2}) {
        // The language is read on each lookup, so the same key gives another path without a new
        // Init.
        player.state().SettingsLanguage = language;
        const std::string* path = icons().GetIconsByKey("tag_already_have");
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(*path, "Art/Sprites/" + std::to_string(language) + "_tag_already_have");
    }
    wf::LogCapture log;
    // The loop left the language at 2, hence the prefix in the logged key. GetTexture logs its key
    // without one.
    EXPECT_EQ(icons().GetIconsByKey("Inactive"), nullptr);
    EXPECT_TRUE(log.Has("m_Icons:2_Inactive"));
    EXPECT_EQ(icons().GetTexture("Sparkles"), nullptr);
    EXPECT_TRUE(log.Has("m_IconsTexture:Sparkles"));
}

TEST_F(IconConfigHub, RepeatedKeyIsLoggedAndKeepsTheFirstPath) {
    hub_->Init();
    IconConfig& icons = hub_->m_IconConfig;
    wf::LogCapture log;
    // Init has already filed Video under Art/Common/, so the second folder is refused and the call
    // returns false.
    EXPECT_FALSE(icons.InitIcons("Art/Other/", "Video"));
    EXPECT_TRUE(log.Has("m_Icons:Video filed twice"));
    EXPECT_EQ(*icons.GetIconsByKey("Video"), "Art/Common/Video");
}
