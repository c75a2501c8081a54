// The news ticker on the Main scene's currency bar: which line a turn draws
// (scripted draws), the special report's recipe and sound, the tap that
// unlocks it, and the special-report chance over two starts of Main.
#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "ScriptedRandom.h"
#include "engine/ui/Text.h"

namespace {

class NewsTickerTest : public MainSceneFixture {
protected:
    static constexpr const char* kNews = "Canvas/UIControl/BaseBarView/View/News";

    GameNews& News() { return control_->m_SmallGameManager->News; }
    std::string Ticker() {
        wf::GameObject* text = At(std::string(kNews) + "/Text");
        return text ? text->GetComponent<wf::Text>()->GetText() : "<none>";
    }
    // The ticker's turn with its draws scripted; then the 5 s of typing.
    void Turn(std::vector<ScriptedRandom::Draw> draws, size_t drawn) {
        News().UpdataTimer = 0;
        random_.Script(std::move(draws));
        News().Update();
        EXPECT_TRUE(random_.Drawn(drawn)) << drawn << " draws";
        runner_.Step(320);
    }
    std::string GoldenSound() {
        wf::GameObject* source = FeelControl::Instance->GetStackFeedback(FeelManagerType::ClickAudioSource0);
        const wf::AudioSource* audio = source->GetComponent<wf::AudioSource>();
        return audio && audio->Clip() ? audio->Clip()->Name() : "";
    }
    static ScriptedRandom::Draw Line(int idx) {
        return [idx](wf::Random& g) { return g.Range(27, 57) == idx; };
    }
    static ScriptedRandom::Draw Roll(int r) {
        return [r](wf::Random& g) { return g.Range(0, 100) == r; };
    }
    std::string Ordinary(int idx) {
        return ToolsManager::GetTextLanguage(config_.m_NewsConfig.NewsText()[static_cast<size_t>(idx)]);
    }
    void LockAllNewsBut(std::initializer_list<int> locked) {
        for (int id = 6201; id <= 6226; ++id) Player().BuffDatas[id].S = InfoState::U;
        for (int id : locked) Player().BuffDatas[id].S = InfoState::N;
    }

    ScriptedRandom random_;
};

TEST_F(NewsTickerTest, TurnDrawsAnOrdinaryLineOrASpecialReport) {
    struct Case {
        const char* name;
        bool node7104;
        bool allUnlocked;
        int roll;       // the 0-99 draw against NewsPro (2)
        int candidate;  // index among the locked recipes, -1 for no such draw
        int special;    // the special line shown, -1 for the ordinary one
    };
    const Case cases[] = {
        {"NoNode7104", false, false, 0, -1, -1},
        {"RollAtNewsPro", true, false, 2, 0, 0},
        {"RollAboveNewsPro", true, false, 3, -1, -1},
        {"LastRecipe", true, false, 0, 25, 25},
        {"NothingLocked", true, true, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlayer();
        if (c.node7104) Own(7104);
        if (c.allUnlocked) LockAllNewsBut({});
        StartGames();
        FeelControl::Instance->GetStackFeedback(FeelManagerType::ClickAudioSource0)
            ->GetComponent<wf::AudioSource>()->SetClip(nullptr);
        std::vector<ScriptedRandom::Draw> draws{Line(40)};
        if (c.node7104 && !c.allUnlocked) draws.push_back(Roll(c.roll));
        if (c.candidate >= 0) draws.push_back([n = c.candidate](wf::Random& g) { return g.Range(0, 26) == n; });
        const size_t drawn = draws.size();
        Turn(std::move(draws), drawn);
        if (c.special < 0) {
            EXPECT_EQ(Ticker(), Ordinary(40));
            EXPECT_EQ(GoldenSound(), "");
        } else {
            EXPECT_EQ(Ticker(), config_.m_NewsConfig.GetNewsText(c.special));
            EXPECT_EQ(GoldenSound(), FeelControl::GetClip(AudioClipType::Click1)->Name()) << "a new player's golden click";
        }
    }
}

TEST_F(NewsTickerTest, TappingASpecialReportUnlocksItsRecipeOnce) {
    Own(7104);
    LockAllNewsBut({6210});
    StartGames();
    Turn({Line(30), Roll(1), [](wf::Random& g) { return g.Range(0, 1) == 0; }}, 3);
    ASSERT_EQ(Ticker(), config_.m_NewsConfig.GetNewsText(9));
    random_.Script({Line(50)});
    ASSERT_TRUE(events_.Click(kNews));
    EXPECT_EQ(Player().BuffDatas[6210].S, InfoState::U);
    runner_.Step(320);
    EXPECT_EQ(Ticker(), Ordinary(50)) << "a fresh ordinary line at once";
    // The ordinary line's tap only brings another.
    random_.Script({Line(33)});
    ASSERT_TRUE(events_.Click(kNews));
    runner_.Step(320);
    EXPECT_EQ(Ticker(), Ordinary(33));
    // A report whose recipe was unlocked meanwhile unlocks nothing.
    Player().BuffDatas[6210].S = InfoState::B;
    News().OnClickNews(6210);
    EXPECT_EQ(Player().BuffDatas[6210].S, InfoState::B);
}

TEST_F(NewsTickerTest, NewsProIsSetAtEachStartOfMainNotRaised) {
    StartGames();
    EXPECT_EQ(config_.NewsPro, 2);
    Own(7151);
    StartGames();
    EXPECT_EQ(config_.NewsPro, 4);
    LoadMain();  // a rebirth reloads Main and starts the objects again
    StartGames();
    EXPECT_EQ(config_.NewsPro, 4);
}

}  // namespace
