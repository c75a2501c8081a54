// The equipment dialog, the reward popup's way out, the statistics panel and
// the troublemaker list, opened and driven by clicks on the game's Main scene.
#include <gtest/gtest.h>

#include "ChestsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"
#include "panels/ChestRolls.h"
#include "panels/TroublemakerItem.h"

namespace {

class EquipmentPanels : public ChestsFixture {
protected:
    void SetUp() override {
        ChestsFixture::SetUp();
        LoadMain();
    }
    static std::string Dialog(const std::string& path) { return Ui("TipsView/EquipmentsInfo/" + path); }
    // Rows are numbered by equipment slot, 0 to 5, the same number that ends the player's L and C
    // fields: row 3 shows L3 and C3.
    static std::string Row(int slot, const std::string& path) {
        return Dialog("Scroll View/Viewport/Content/Item" + std::to_string(slot) + "/" + path);
    }
    static std::string Card(int i, const std::string& path) {
        return Ui("StatisticsView/View/Scroll View/Viewport/Content/DarkArts" + std::to_string(i) + "/" + path);
    }
    static std::string Line(int n) {
        return Ui("StatisticsView/View/Scroll View/Viewport/Content/DarkArtsSum/List/Text" + std::to_string(n));
    }
    CharacterData& Equipment(int id) { return *player_->CharacterDatas.Find(id); }
    std::string Sprite(const std::string& path) const {
        wf::GameObject* object = Find(path);
        wf::Image* image = object ? object->GetComponent<wf::Image>() : nullptr;
        // A missing object or image gives a text naming the path instead of a null access, so a
        // failed comparison tells which lookup missed.
        return image ? image->sprite : "<no image at " + path + ">";
    }
    // A bar's fill is the x scale of its coloured part, 0 for empty and 1 for full. The path must
    // lead to a bar, as the lookup result is used at once.
    float Fill(const std::string& bar) const { return Find(bar + "/Mask/Bar (Color)")->Transform().localScale.x; }
    // Opens the statistics panel and, from attacker `id`'s first slot, its equipment dialog.
    void OpenDialog(int id) {
        OpenPanel("ButtonStatistics");
        // Card numbers start at 0 for attacker 2000. The attacker must be unlocked, since a locked
        // one answers the press with a toast and no dialog.
        ASSERT_TRUE(ClickScrolled(Card(id - 2000, "Equipment_Weapon")));
        ASSERT_TRUE(Shown(Dialog("Popup")));
    }
};

TEST_F(EquipmentPanels, ALevelUpSpendsExactlyItsCandyAndFragmentsAndTheDialogStays) {
    // Exactly the cost of level 1: 10 candy and 1 fragment. Both must end at 0 while the level
    // goes from 0 to 1.
    player_->HalloweenCandy = 10;
    Equipment(2000).C0 = 1;
    OpenDialog(2000);
    EXPECT_EQ(TextOf(Dialog("Popup/Headline/Text")), "助手之力");
    EXPECT_TRUE(Shown(Dialog("Popup/Icon/Icon2000")));
    EXPECT_FALSE(Shown(Dialog("Popup/Icon/Icon2001")));
    EXPECT_EQ(TextOf(Row(0, "Button Rewards/Reward/Text")), "-10");
    EXPECT_EQ(TextOf(Row(0, "Text/TextAmount")), "<color=#c00000>1</color><color=#A953D3> / 1</color>");
    EXPECT_EQ(TextOf(Row(0, "Text/TextQuestName")), "攻击力 0% > 10%");

    ASSERT_TRUE(Click(Row(0, "Button Rewards")));
    EXPECT_EQ(player_->HalloweenCandy, 0);
    EXPECT_EQ(Equipment(2000).C0, 0);
    EXPECT_EQ(Equipment(2000).L0, 1);
    EXPECT_TRUE(Shown(Dialog("Popup")));
    EXPECT_EQ(TextOf(Row(0, "Icon/LV")), "Lv.1");
    // The row is redrawn for the next step without reopening: level 2 costs 20 candy and 2
    // fragments and lifts the bonus from 10% to 12%.
    EXPECT_EQ(TextOf(Row(0, "Button Rewards/Reward/Text")), "-20");
    EXPECT_EQ(TextOf(Row(0, "Text/TextQuestName")), "攻击力 10% > 12%");
    EXPECT_EQ(TextOf(Row(0, "Text/TextAmount")), "<color=#c00000>0</color><color=#A953D3> / 2</color>");

    // Each slot reads its own kind of bonus.
    EXPECT_EQ(TextOf(Row(2, "Text/TextQuestName")), "金币加成 0% > 1%");
    EXPECT_EQ(TextOf(Row(4, "Text/TextQuestName")), "技能加成 0% > 2%");
    EXPECT_EQ(TextOf(Row(5, "Text/TextQuestName")), "暴击概率 0% > 0.50%");

    // The close button answers Confirm and the card shows the new level.
    ASSERT_TRUE(Click(Dialog("Popup/Close Button")));
    EXPECT_FALSE(Shown(Dialog("Popup")));
    EXPECT_EQ(TextOf(Card(0, "Equipment_Weapon/Item/LV")), "Lv.1");
}

TEST_F(EquipmentPanels, RefusedLevelUpsSpendNothing) {
    struct Case {
        int level;
        double candy, fragments;
        const char* toast;
    };
    // Level 0 needs 10 candy and 1 fragment, so 9 candy or half a fragment is too little. At level
    // 39 the 1000 candy pass but 1535 fragments do not. At level 40 even 9999 of both are refused.
    const Case cases[] = {
        {40, 9999, 9999, "不能升级！"},
        {0, 9, 1, "玉米糖不足！"},
        {0, 9, 0, "玉米糖不足！"},  // candy is checked first
        {0, 10, 0.5, "装备碎片不足！"},
        {39, 1000, 1535, "装备碎片不足！"},
    };
    OpenDialog(2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast + std::to_string(c.level));
        Equipment(2000).L3 = c.level;
        Equipment(2000).C3 = c.fragments;
        player_->HalloweenCandy = c.candy;
        // Errors counts since the scene started and two of the toasts occur in two cases each, so
        // only the increase by one is checked.
        const int before = Errors(c.toast);
        // Called directly for slot 3, so the handler's own checks are tested and not the state of
        // the button in the open dialog.
        tips_->ButtonEquipmentLvUp(2000, 3);
        EXPECT_EQ(Errors(c.toast), before + 1);
        // A refusal over fragments comes after the candy was found sufficient, so the unchanged
        // candy shows that nothing is taken until both checks have passed.
        EXPECT_EQ(Equipment(2000).L3, c.level);
        EXPECT_EQ(Equipment(2000).C3, c.fragments);
        EXPECT_EQ(player_->HalloweenCandy, c.candy);
    }
}

TEST_F(EquipmentPanels, TheTopLevelShowsNoButtonAnUnknownNextLevelAndAFullBar) {
    Equipment(2000).L1 = 40;
    Equipment(2000).C1 = 0;
    Equipment(2000).L2 = 0;
    Equipment(2000).C2 = 3;  // three of the one fragment needed
    OpenDialog(2000);
    Seconds(0.3);
    EXPECT_FALSE(Shown(Row(1, "Button Rewards")));
    EXPECT_EQ(TextOf(Row(1, "Text/TextAmount")), "<color=#c00000>0</color><color=#A953D3> / 未知</color>");
    // The expected number comes from the same bonus function, which gives a fraction, hence the
    // 100. The next level is shown as unknown because 40 is the last one.
    EXPECT_EQ(TextOf(Row(1, "Text/TextQuestName")),
              "攻击力 " + ToolsManager::NumFormat(MonstersConfig::GetAtt(1, 40) * 100) + "% > 未知%");
    EXPECT_EQ(TextOf(Row(1, "Icon/LV")), "Lv.40");
    // At the top level the bar is full whatever the fragments. Row 2 would be 3 / 1 = 3 and is
    // held at 1, and row 3, left as a new player has it, is empty.
    EXPECT_FLOAT_EQ(Fill(Row(1, "Text/Bar")), 1) << "full, even with no fragments";
    EXPECT_FLOAT_EQ(Fill(Row(2, "Text/Bar")), 1) << "capped";
    EXPECT_FLOAT_EQ(Fill(Row(3, "Text/Bar")), 0);
    wf::Image* fill = Find(Row(1, "Text/Bar/Mask/Bar (Color)"))->GetComponent<wf::Image>();
    EXPECT_EQ(fill->color, *wf::Color::FromHex("#627486"));
}

TEST_F(EquipmentPanels, TheFirstSlotShowsTheCurrentFormAndLockedAttackersHaveNoDialog) {
    const MonsterInfo& ball = *GameConfig::Instance->m_MonstersConfig.GetMonsterInfosByID(2003);
    MonsterData& record = *player_->MonsterDatas.Find(2003);
    OpenPanel("ButtonStatistics");
    ASSERT_TRUE(ClickScrolled(Card(3, "Equipment_Weapon")));
    EXPECT_EQ(Errors("请在糖果乐园解锁魔法球"), 1);
    EXPECT_FALSE(Shown(Dialog("Popup")));

    // Setting S to U on the saved record unlocks the attacker, and Idx picks the form, counted
    // from 0, so 2 is the third.
    record.S = InfoState::U;
    record.Idx = 2;
    ASSERT_TRUE(ClickScrolled(Card(3, "Image_Mask")));
    ASSERT_TRUE(Shown(Dialog("Popup")));
    // Slot 0 takes its icon from the form in use, Forms[Idx], while slot 4 has an icon keyed by
    // attacker and slot, here 2003_4.
    EXPECT_EQ(Sprite(Row(0, "Icon/Image_Icon")), ball.Forms[2].Icon);
    EXPECT_EQ(Sprite(Row(4, "Icon/Image_Icon")), *GameConfig::Instance->m_IconConfig.GetIconsByKey("2003_4"));
    EXPECT_EQ(TextOf(Dialog("Popup/Headline/Text")), "黄金之力三阶");
    tips_->Close();
    record.Idx = 3;
    tips_->ShowEquipmentsInfo(2003, nullptr);
    EXPECT_EQ(Sprite(Row(0, "Icon/Image_Icon")), ball.Forms[3].Icon);
}

TEST_F(EquipmentPanels, TheRewardPopupsButtonLeadsToTheAttackerCardsTheBackdropDoesNot) {
    // Two id and slot pairs, then the amounts by key. Slot 0 is the case that uses a form's icon
    // and slot 5 one with a keyed icon, so both ways of choosing are covered.
    const RewardData reward{2001, 0, 2004, 5, {{0, 3}, {1, 4}, {2, 17}, {3, 1234.5}}};
    std::vector<CallbackType> heard;
    auto call = [&heard](CallbackType type, double) { heard.push_back(type); };
    const std::string popup = "TipsView/PopupReward/";
    const std::string list = popup + "Anim_Open_Chest/Chest/RewardList/";

    tips_->ShowPopupReward(reward, 4, call);
    Step();
    EXPECT_EQ(Sprite(Ui(popup + "Anim_Open_Chest/Chest/Image_Chest_Close")),
              *GameConfig::Instance->m_IconConfig.GetIconsByKey("Icon_Chest_Close_04"));
    EXPECT_EQ(Sprite(Ui(list + "Item (1)/Icon/Image_Icon")),
              GameConfig::Instance->m_MonstersConfig.GetMonsterInfosByID(2001)->Forms[0].Icon);
    EXPECT_EQ(Sprite(Ui(list + "Item (2)/Icon/Image_Icon")), *GameConfig::Instance->m_IconConfig.GetIconsByKey("2004_5"));
    EXPECT_EQ(TextOf(Ui(list + "Item (3)/TextAmount")), "+17");
    EXPECT_EQ(TextOf(Ui(list + "Item (4)/TextAmount")), "+" + ToolsManager::NumFormat(1234.5));
    // The closed chest gives way to the open one within half a second, which is why the closed
    // picture is checked before this wait.
    Seconds(0.5);
    EXPECT_TRUE(Shown(Ui(popup + "Anim_Open_Chest/Chest/Image_Chest_Open")));
    EXPECT_FALSE(Shown(Ui(popup + "Anim_Open_Chest/Chest/Image_Chest_Close")));

    ASSERT_TRUE(TapBackdrop());
    EXPECT_EQ(heard, std::vector<CallbackType>{CallbackType::Cancel});
    EXPECT_FALSE(statistics_->IsShown());

    tips_->ShowPopupReward(reward, 4, call);
    ASSERT_TRUE(Click(Ui(popup + "ButtonPlay")));
    // The button answers Cancel just like the backdrop, so the callback can't tell them apart; the
    // way to the statistics panel is taken by the popup itself.
    EXPECT_EQ(heard, (std::vector<CallbackType>{CallbackType::Cancel, CallbackType::Cancel}));
    EXPECT_EQ(LastSound(), AudioClipType::ButtonSoft);
    EXPECT_TRUE(statistics_->IsShown());
    EXPECT_FALSE(Shown(Ui(popup + "ButtonPlay")));
    Step();
    EXPECT_TRUE(Shown(Card(0, "Image_Mask"))) << "the cards are in view";

    // A popup missing a reward row shows only its backdrop and names the row.
    Find(Ui(list + "Item (3)"))->SetName("Item (3) gone");
    tips_->ShowPopupReward(reward, 4, call);
    EXPECT_FALSE(Shown(Ui(popup + "ButtonPlay")));
    EXPECT_TRUE(Shown(Ui("TipsView/ButtonBG")));
    EXPECT_TRUE(log_.Has("3"));
}

TEST_F(EquipmentPanels, TheStatisticsLinesComeFromThePlayerAndRefreshEverySecond) {
    player_->ChallengeDatas.HL = 57;
    player_->ChallengeDatas.KN = 12;
    player_->MagicCoinHistory = 123456789;
    player_->ShowADCount = 9;
    player_->AccumulatedGameTimer = 3725;
    player_->GoldenCoinHistory = 5e9;
    player_->MagicArrayNumUpTimer = 61;
    player_->FreeADCount = 3;
    control_->m_UData.FirstStartTimer = 1700000000;
    control_->m_UData.AccumulatedDays = 7;
    // One entry in state B counts as 1 of the whole table. For the buildings, levels 3 and 1 count
    // once each, giving 2 and not 4.
    player_->InheritDatas.Find(7001)->S = InfoState::B;
    player_->BuildingDatas.Find(1001)->L = 3;
    player_->BuildingDatas.Find(1002)->L = 1;
    player_->BuffDatas.begin()->second.S = InfoState::B;
    OpenPanel("ButtonStatistics");
    Step();
    const auto of = [](int a, size_t b) { return std::to_string(a) + " / " + std::to_string(b); };
    const std::string pad = "        ";
    EXPECT_EQ(TextOf(Line(1)), pad + "历史最高挑战：57关");
    EXPECT_EQ(TextOf(Line(2)), pad + "本局击败捣蛋鬼：12个");
    EXPECT_EQ(TextOf(Line(3)), pad + "累计魔鬼糖浆数量：" + ToolsManager::NumFormat(123456789));
    EXPECT_EQ(TextOf(Line(4)), pad + "累计广告次数：9");
    EXPECT_EQ(TextOf(Line(5)), pad + "累计游戏时间：" + ToolsManager::SecondToHour2(3725));
    EXPECT_EQ(TextOf(Line(6)), pad + "历史获得金币数量：" + ToolsManager::NumFormat(5e9));
    EXPECT_EQ(TextOf(Line(7)), pad + "注册时间：" + ToolsManager::GetDateString(1700000000));
    EXPECT_EQ(TextOf(Line(8)), pad + "累计登录天数：7");
    EXPECT_EQ(TextOf(Line(9)), pad + "本轮运行时间为" + ToolsManager::SecondToHour2(61));
    EXPECT_EQ(TextOf(Line(10)), pad + "魔法数量 " + of(1, player_->InheritDatas.size()));
    EXPECT_EQ(TextOf(Line(11)), pad + "配方数量 " + of(1, player_->BuffDatas.size()));
    EXPECT_EQ(TextOf(Line(12)),
              pad + "成就数量 " + of(0, GameConfig::Instance->m_AchievementsConfig.m_AchievementIDs.size()));
    EXPECT_EQ(TextOf(Line(13)), pad + "黑魔法数量 " + of(2, player_->BuildingDatas.size()));
    EXPECT_EQ(TextOf(Line(14)), pad + "累计免广告次数：3");
    EXPECT_EQ(TextOf(Line(0)), pad + "ID：" + control_->GetGUID());

    // Changed while the panel is open and without a call to it, so only the panel's own refresh
    // can bring the new number to the text.
    player_->ChallengeDatas.KN = 13;
    Seconds(1);
    EXPECT_EQ(TextOf(Line(2)), pad + "本局击败捣蛋鬼：13个");
}

TEST_F(EquipmentPanels, CardsShowLockedAttackersVeiledAndMarkSlotsTheirFragmentsPayFor) {
    Equipment(2001).C0 = 1;    // level 0 -> 1 takes 1 fragment (and candy, not looked at)
    Equipment(2001).L5 = 40;   // the top level never shows a dot
    Equipment(2001).C5 = 99999;
    Equipment(2000).L2 = 5;
    Equipment(2000).C2 = 31;   // level 6 takes 32
    OpenPanel("ButtonStatistics");
    Step();
    // Attacker 2001 is still locked, so its card hides the figures, while its equipment levels and
    // dots show as usual.
    EXPECT_EQ(TextOf(Card(1, "Text/Text1")), "攻击力：???");
    EXPECT_EQ(TextOf(Card(1, "Text/Text6")), "暴击概率：???%");
    EXPECT_EQ(TextOf(Card(0, "Text/Text3")), "攻击次数：3次");
    EXPECT_EQ(TextOf(Card(0, "Text/Text2")), "攻击间隔：" + ToolsManager::NumFormat(1.5f) + "秒");
    EXPECT_EQ(TextOf(Card(1, "Equipment_Locked/Item/LV")), "Lv.40");
    EXPECT_TRUE(Shown(Card(1, "Equipment_Weapon/Item/AmountCircle")));
    EXPECT_FALSE(Shown(Card(1, "Equipment_Locked/Item/AmountCircle")));
    // 31 fragments are one short of the 32 for level 6, so there is no dot; at 32 below it
    // appears, as reaching the cost is enough.
    EXPECT_FALSE(Shown(Card(0, "Equipment_Armor/Item/AmountCircle")));
    EXPECT_FALSE(Shown(Card(1, "Button")));
    const float unlocked = Find(Card(0, "Image_Mask"))->GetComponent<wf::RectMask>()->softness;
    const float locked = Find(Card(1, "Image_Mask"))->GetComponent<wf::RectMask>()->softness;
    EXPECT_LT(unlocked, locked);

    Equipment(2000).C2 = 32;
    Seconds(1);
    EXPECT_TRUE(Shown(Card(0, "Equipment_Armor/Item/AmountCircle"))) << "the dots follow every second";
}

TEST_F(EquipmentPanels, TroublemakerRowsShowTheGradeTheirKillsReached) {
    struct Case {
        int kills;
        std::string count;
        float fill;
        int stars;
        std::string border;
        double bonus;
    };
    // The limit belongs to the lower grade: 30 kills fill the bar but give no star and a bonus of
    // 1, and the 31st starts the next grade with 31/120, one star and 1.15 to the power 0.1, about
    // 1.014. Past the last limit the count runs on, 100000000/99999999, with the bar held at 1.
    const Case cases[] = {
        {0, "0/30", 0, 0, "Border1", 1},
        {30, "30/30", 1, 0, "Border1", 1},
        {31, "31/120", 31.0f / 120, 1, "Border1", std::pow(1.15, 0.1)},
        {705011, "705011/99999999", 705011.0f / 99999999, 5, "Border7", std::pow(1.15, 11)},
        {100000000, "100000000/99999999", 1, 5, "Border7", std::pow(1.15, 11)},  // past the table: the last grade
    };
    for (int i = 0; i < 5; ++i) player_->ChallengeBossDatas.Find(i)->Num = cases[i].kills;
    OpenPanel("ButtonTroublemaker");
    Seconds(0.3);
    wf::GameObject* content = Find(Ui("TroublemakerView/View/Vertical Scroll View/Content"));
    wf::ScrollList* list = Find(Ui("TroublemakerView/View/Vertical Scroll View"))->GetComponent<wf::ScrollList>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(list->TotalCount(), 64);
    // The row the list binds to troublemaker i, once it is scrolled into view.
    auto rowOf = [&](int i) -> TroublemakerItem* {
        list->ScrollToIndex(i);
        Seconds(0.3);
        for (size_t c = 0; c < content->ChildCount(); ++c) {
            TroublemakerItem* item = content->Child(c)->GetComponent<TroublemakerItem>();
            // An inactive child is passed over even if its dataIndex matches, and so is an active
            // one bound to another troublemaker.
            if (item && content->Child(c)->ActiveSelf() && item->dataIndex == i) return item;
        }
        return nullptr;
    };
    std::vector<TroublemakerItem*> rows(5, nullptr);
    const TextConfig& texts = GameConfig::Instance->m_TextConfig;
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.kills);
        // Each row is checked right after it was scrolled to, since a later scroll may bind the
        // same object to another index.
        rows[i] = rowOf(i);
        ASSERT_NE(rows[i], nullptr);
        TroublemakerItem& row = *rows[i];
        EXPECT_EQ(row.m_TextNum.Get()->GetText(), "击退数量：" + c.count);
        EXPECT_EQ(row.m_TextAction.Get()->GetText(), texts.GetText(TextType::WPText43, ToolsManager::NumFormat(c.bonus)));
        EXPECT_NEAR(row.m_Bar.Get()->Find("Mask/Bar (Color)")->Transform().localScale.x, c.fill, 1e-6);
        EXPECT_EQ(row.m_Border.Get()->sprite, *GameConfig::Instance->m_IconConfig.GetIconsByKey(c.border));
        EXPECT_EQ(row.m_Avatar.Get()->sprite, *GameConfig::Instance->m_IconConfig.GetIconsByKey(std::to_string(i)));
        int yellow = 0;
        for (int s = 1; s <= 5; ++s) {
            wf::GameObject* star = row.m_Stars.Get()->Find("Star" + std::to_string(s));
            // Only a star that is active and has the yellow sprite counts; hidden stars and other
            // sprites add 0.
            yellow += star->ActiveSelf() && star->GetComponent<wf::Image>()->sprite.find("StarYellow") != std::string::npos;
        }
        EXPECT_EQ(yellow, c.stars);
    }
    EXPECT_TRUE(log_.Has("m_ChallengeBossInfos:100000000"));
    EXPECT_EQ(TextOf(Ui("TroublemakerView/View/Popup/Headline/Text")), "捣蛋鬼");

    // An index past the troublemakers is ignored; kills show within a second.
    TroublemakerItem* first = rowOf(0);
    ASSERT_NE(first, nullptr);
    // With 64 troublemakers the indexes run from 0 to 63, so 64 is the first one outside, and the
    // row keeps its old index.
    first->onUpdateItem(64);
    EXPECT_EQ(first->dataIndex, 0);
    player_->ChallengeBossDatas.Find(0)->Num = 5;
    Seconds(1.1);
    EXPECT_EQ(first->m_TextNum.Get()->GetText(), "击退数量：5/30");
}

}  // namespace
