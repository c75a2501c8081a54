/*
 * Checks the audio clip catalogue: the order of its entries, the clip lookup and name lookup by
 * type, and the handling of a repeated type. The read-only cases use the const catalogue from
 * Filled(), while the repeated-type case builds and fills an instance of its own, because it files
 * another entry. Log checks start a LogCapture before the lookups whose lines they read.
 */
#include <gtest/gtest.h>

#include "CatalogueFilingTestSupport.h"
#include "TestContext.h"
#include "engine/Log.h"
#include "tables/audio/AudioClipConfig.h"

namespace {

const AudioClipConfig& Filled() { return FilledCatalogue<AudioClipConfig>(); }

}  // namespace

TEST(AudioClipConfig, EffectSoundsComeFirstThenTunesAndTaps) {
    EXPECT_EQ(EnumCount<AudioClipType>(), 26);
    const auto& infos = Filled().GetAudioClipInfos();
    ASSERT_EQ(infos.size(), 24u);
    // Filing order differs from enum order: positions 0 to 15 hold types 9 to 24, and positions 16
    // to 23 hold types 1 to 8, so position 16 gives 16 - 15 = 1.
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(static_cast<int>(infos.KeyAt(i)), 9 + static_cast<int>(i));
    for (size_t i = 16; i < 24; ++i) EXPECT_EQ(static_cast<int>(infos.KeyAt(i)), static_cast<int>(i) - 15);
    EXPECT_EQ(infos.KeyAt(0), AudioClipType::BackgroundMusic);
    EXPECT_EQ(infos.ValueAt(0).Type, AudioClipType::BackgroundMusic);
}

TEST(AudioClipConfig, ClipPathsKeepBlanksAmpersandsAndParentheses) {
    struct Case {
        AudioClipType type;
        const char* url;
    };
    const Case cases[] = {
        {AudioClipType::BackgroundMusic, "Sounds/Halloween/BackgroundMusic"},
        {AudioClipType::Pop, "Sounds/Halloween/Pop"},
        {AudioClipType::Win, "Sounds/Halloween/Win"},
        {AudioClipType::BG1, "Sounds/background music/bg1"},
        {AudioClipType::BG4, "Sounds/background music/bg4"},
        {AudioClipType::Click1, "Sounds/Click/Special & Powerup (54)"},
        {AudioClipType::Click2, "Sounds/Click/Special & Powerup (37)"},
        {AudioClipType::Click3, "Sounds/Click/Alert (2)"},
        {AudioClipType::Click4, "Sounds/Click/Special & Powerup (19)"},
    };
    for (const Case& c : cases) {
        const std::string* url = Filled().GetAudioClipByType(c.type);
        // Stops the test on a miss, since the next line dereferences the pointer.
        ASSERT_NE(url, nullptr) << NameOf(c.type);
        EXPECT_EQ(*url, c.url);
    }
}

TEST(AudioClipConfig, MissesLogExceptSilenceOnTheClipLookup) {
    wf::LogCapture log;
    EXPECT_EQ(Filled().GetAudioClipByType(AudioClipType::Empty), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Filled().GetAudioClipByType(AudioClipType::End), nullptr);
    EXPECT_TRUE(log.Has("m_AudioClipInfos:End"));
    // A value outside the enum has no name, so the log line shows its number.
    EXPECT_EQ(Filled().GetAudioClipByType(static_cast<AudioClipType>(40)), nullptr);
    EXPECT_TRUE(log.Has("m_AudioClipInfos:40"));
    log.Clear();
    // The name lookup has no exception for Empty: it logs the miss that the clip lookup above
    // passes over in silence.
    EXPECT_EQ(Filled().GetAudioClipName(AudioClipType::Empty), "");
    EXPECT_TRUE(log.Has("m_AudioClipInfos:Empty"));
}

TEST(AudioClipConfig, NamesFollowThePlayersLanguage) {
    // Before a player state exists the first variant shows.
    wf::test::TestContext context;
    context.UsePlayer(nullptr);
    EXPECT_EQ(Filled().GetAudioClipName(AudioClipType::Click1), "街机");

    ScopedPlayer player(0);
    struct Case {
        int language;
        const char* click1;
    };
    // Languages -1 and 3 have no variant and fall back to the first one.
    const Case cases[] = {{-1, "街机"}, {0, "街机"}, {1, "街機"}, {2, "Arcade"}, {3, "街机"}};
    for (const Case& c : cases) {
        player.state().SettingsLanguage = c.language;
        EXPECT_EQ(Filled().GetAudioClipName(AudioClipType::Click1), c.click1) << c.language;
        EXPECT_EQ(Filled().GetAudioClipName(AudioClipType::BG1), "万圣之夜");
        EXPECT_EQ(Filled().GetAudioClipName(AudioClipType::SpinWheel), "SpinWheel");
    }
    player.state().SettingsLanguage = 2;
    EXPECT_EQ(Filled().GetAudioClipName(AudioClipType::Click4), "Bubble");
}

TEST(AudioClipConfig, RepeatedTypeIsLoggedAndKeepsTheFirstEntry) {
    AudioClipConfig c;
    c.Init();
    wf::LogCapture log;
    // The refused call brings a different path, so the last check can tell which entry survived.
    EXPECT_FALSE(c.InitAudioClipInfos(AudioClipType::Pop, "x", "Sounds/x"));
    EXPECT_TRUE(log.Has("m_AudioClipInfos:Pop filed twice"));
    EXPECT_EQ(*c.GetAudioClipByType(AudioClipType::Pop), "Sounds/Halloween/Pop");
}
