// The dialog and toast layer on the game's own template: toasts stack and
// outlive Close(), every dialog's buttons answer after the layer has closed
// with their sounds, and the dialogs' texts carry the numbers of their rules.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "CaseNames.h"
#include "FrameFixture.h"
#include "engine/fx/ParticleEmitter.h"
#include "panels/BaseBarView.h"
#include "platform/RewardedVideoStandIn.h"

namespace {

// Tests open dialogs through tips_, press their widgets by path and read what came back from
// answers_. Record() and Record0() make the callbacks that fill it, one for each of the two
// callback signatures. Each answer also notes whether the layer was already closed at that moment,
// because a caller may open another dialog from its callback. Sounds and log lines are checked
// through the helpers of the frame fixture.
class TipsViewTest : public FrameFixture {
protected:
    struct Answer {
        // The defaults cannot be mistaken for a button's answer: the type is Empty, and -1 is also
        // what Record0() stores because its callback carries no number.
        CallbackType type = CallbackType::Empty;
        double value = -1;
        bool layerClosed = false;  // every registered panel hidden when it came
    };
    // The closure holds this, so it must not be called after the test object is gone.
    // LayerClosed() runs inside the callback, which is what makes the order of closing and
    // answering visible.
    CallbackFun1 Record() {
        return [this](CallbackType type, double value) { answers_.push_back({type, value, LayerClosed()}); };
    }
    CallbackFun0 Record0() {
        return [this](CallbackType type) { answers_.push_back({type, -1, LayerClosed()}); };
    }
    // Looks at the registered panels only. Toasts are separate objects beside them, so a toast
    // still on screen does not make the layer count as open. An entry whose object is gone is
    // skipped.
    bool LayerClosed() const {
        for (const auto& [type, tips] : tips_->m_TipsDic) {
            if (tips.go.Get() && tips.go.Get()->ActiveSelf()) return false;
        }
        return true;
    }
    std::vector<Answer> answers_;
};

TEST_F(TipsViewTest, RegistersEveryPanelHiddenInItsOrder) {
    std::vector<TipsType> order;
    for (const auto& [type, tips] : tips_->m_TipsDic) {
        order.push_back(type);
        EXPECT_FALSE(tips.go.Get()->ActiveSelf()) << NameOf(type);
        EXPECT_TRUE(tips.isClose);
        // The object's name must equal the enumerator's name, so renaming either one alone fails
        // here.
        EXPECT_EQ(tips.go.Get()->Name(), NameOf(type));
    }
    // The sequence is compared as a whole, so a panel added, dropped or moved in the dictionary
    // has to be changed here too.
    const std::vector<TipsType> expected{
        TipsType::ButtonBG,  TipsType::Confirm,         TipsType::ConfirmCoin,   TipsType::Confirm2,
        TipsType::SeeDesc,   TipsType::Information,     TipsType::Information2,  TipsType::ConfirmInformation,
        TipsType::ConfirmAD, TipsType::BuildingQuality, TipsType::DevilsEye,     TipsType::Letter,
        TipsType::Effects,   TipsType::PopupReward,     TipsType::EquipmentsInfo};
    EXPECT_EQ(order, expected);
}

TEST_F(TipsViewTest, ToastsStackDownwardsAndOutliveTheLayersClose) {
    tips_->ShowSeeDesc(Record());
    // The two lifetimes differ by a second so that the toasts can be seen to end separately: the
    // first after 2 seconds, the second after 3.
    tips_->ShowInformation(TextType::InformationTitle, "first", 2);
    tips_->ShowInformation(TextType::InformationErrorTitle, "second", 3);
    EXPECT_EQ(LastSound(), AudioClipType::Pop);
    std::vector<wf::GameObject*> toasts = tips_->Toasts();
    // An ASSERT, because the lines below index both toasts.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_TRUE(toasts[0]->ActiveInHierarchy());
    EXPECT_EQ(TextOf(Tips("Information/Text")), "") << "the template itself stays blank";
    auto text = [](wf::GameObject* toast, const char* child) {
        return toast->Find(child)->GetComponent<wf::Text>()->GetText();
    };
    EXPECT_EQ(text(toasts[0], "Title"), "消息提示");
    EXPECT_EQ(text(toasts[0], "Text"), "first");
    EXPECT_EQ(text(toasts[1], "Title"), "错误提示");
    // y grows upwards, so older minus newer is positive when the newer toast sits lower.
    EXPECT_FLOAT_EQ(toasts[0]->LocalPosition().y - toasts[1]->LocalPosition().y, 116) << "the newer one below";
    EXPECT_EQ(toasts[1]->Parent(), &tips_->Owner());

    tips_->Close();
    EXPECT_FALSE(Shown(Tips("SeeDesc")));
    EXPECT_TRUE(answers_.empty()) << "a dialog closed from outside answers nothing";
    EXPECT_EQ(tips_->Toasts().size(), 2u);
    // The clock is read on both sides of the first lifetime: at 1.9 seconds both toasts are there,
    // at 2.1 only the second. At 3.1 the second has passed its 3 seconds as well.
    Seconds(1.9);
    EXPECT_EQ(tips_->Toasts().size(), 2u);
    Seconds(0.2);
    ASSERT_EQ(tips_->Toasts().size(), 1u);
    EXPECT_EQ(text(tips_->Toasts()[0], "Text"), "second");
    Seconds(1.0);
    EXPECT_TRUE(tips_->Toasts().empty());
}

// One row per dialog button: how it is opened, the button, and the answer and
// sound it gives.
struct ButtonCase : wf::test::NamedCase {
    // Receives both kinds of callback and hands its dialog the one that fits, so that one table
    // can hold dialogs of either signature.
    std::function<void(TipsView&, CallbackFun1, CallbackFun0)> open;
    // The path below the dialog layer. The name ButtonBG is treated apart in the test and tapped
    // as the backdrop.
    const char* button;
    CallbackType answer;
    // Compared exactly. It is the number given when the dialog was opened, 0 for SeeDesc, which
    // takes none, or -1 where the callback carries no number.
    double value;
    AudioClipType sound;
};

class TipsButtons : public TipsViewTest, public ::testing::WithParamInterface<ButtonCase> {};

// Opens the dialog, presses one button and expects exactly one answer. The closed layer is checked
// twice: as seen from inside the callback, and again at the end, when nothing may have been
// reopened.
TEST_P(TipsButtons, AnswerAfterTheLayerClosedWithTheirSound) {
    const ButtonCase& c = GetParam();
    // SeeDesc refuses to confirm while there are no round coins, so the SeeDescPlay row needs
    // some. The other rows do not depend on them.
    player_->Coins[CoinType::MagicCoinRound] = 3;
    c.open(*tips_, Record(), Record0());
    ASSERT_TRUE(Shown(Tips(c.button))) << c.button;
    ASSERT_TRUE(std::string(c.button) == "ButtonBG" ? TapBackdrop() : Click(Tips(c.button)));
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].type, c.answer);
    EXPECT_EQ(answers_[0].value, c.value);
    EXPECT_TRUE(answers_[0].layerClosed);
    EXPECT_EQ(LastSound(), c.sound);
    EXPECT_TRUE(LayerClosed());
}

// The openers below pass a different number each (1003, 7, 4, 2, 5, 6), so an answer that carried
// another dialog's value would show up.
const auto kSeeDesc = [](TipsView& t, CallbackFun1 c, CallbackFun0) { t.ShowSeeDesc(c); };
const auto kQuality = [](TipsView& t, CallbackFun1 c, CallbackFun0) { t.ShowBuildingQuality(c, 1003); };
// The 0 is the count of extra presses, so the very first press on Play answers. Larger counts have
// their own test below.
const auto kConfirm2 = [](TipsView& t, CallbackFun1 c, CallbackFun0) { t.ShowConfirm2("t", "yes", "no", 0, c, 7); };
const auto kConfirm = [](TipsView& t, CallbackFun1 c, CallbackFun0) { t.ShowConfirm("t", "x", c, 4); };
// Opens the same Confirm panel as ShowConfirm, but answers through ButtonConfirm and ButtonCancel
// instead of Play and Quit.
const auto kLanguage = [](TipsView& t, CallbackFun1 c, CallbackFun0) { t.ShowConfirmLanguage("t", "x", c, 2); };
const auto kAD = [](TipsView& t, CallbackFun1 c, CallbackFun0) { t.ShowConfirmAD("t", "x", "a", "b", c, 5); };
// Of the two numbers, 30 belongs to the dialog, and the last one, 6, is what comes back in the
// answer.
const auto kCoin = [](TipsView& t, CallbackFun1 c, CallbackFun0) { t.ShowConfirmCoin("t", "x", 30, c, 6); };
// Only the cancel button is pressed from this table, and for that no outcome is needed. The
// tenfold button depends on the day's count and on the video, so it has its own tests.
const auto kDevilsEye = [](TipsView& t, CallbackFun1, CallbackFun0 c) {
    t.ShowDevilsEyeDouble("t", c, 100, false, nullptr);
};
const auto kLetter = [](TipsView& t, CallbackFun1, CallbackFun0 c) { t.ShowLetter(c); };

// The sounds do not follow from the answer alone. Quit on SeeDesc gives ButtonClick while Quit on
// the other dialogs gives ButtonSoft, and the answering press on Confirm2 expects Empty.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, TipsButtons,
    ::testing::Values(
        ButtonCase{
            {"SeeDescPlay"}, kSeeDesc, "SeeDesc/Buttons/Play", CallbackType::Confirm, 0, AudioClipType::ButtonClick},
        ButtonCase{
            {"SeeDescQuit"}, kSeeDesc, "SeeDesc/Buttons/Quit", CallbackType::Cancel, 0, AudioClipType::ButtonClick},
        ButtonCase{{"SeeDescClose"},
                   kSeeDesc,
                   "SeeDesc/Popup/Close Button",
                   CallbackType::Cancel,
                   0,
                   AudioClipType::ButtonClick},
        ButtonCase{{"SeeDescBackdrop"}, kSeeDesc, "ButtonBG", CallbackType::Cancel, 0, AudioClipType::ButtonSoft},
        ButtonCase{{"QualityPlay"},
                   kQuality,
                   "BuildingQuality/Buttons/Play",
                   CallbackType::Confirm,
                   1003,
                   AudioClipType::ButtonClick},
        ButtonCase{{"QualityQuit"},
                   kQuality,
                   "BuildingQuality/Buttons/Quit",
                   CallbackType::Cancel,
                   1003,
                   AudioClipType::ButtonSoft},
        ButtonCase{{"QualityBackdrop"}, kQuality, "ButtonBG", CallbackType::Cancel, 1003, AudioClipType::ButtonSoft},
        ButtonCase{
            {"Confirm2Play"}, kConfirm2, "Confirm2/Buttons/Play", CallbackType::Confirm, 7, AudioClipType::Empty},
        ButtonCase{
            {"Confirm2Quit"}, kConfirm2, "Confirm2/Buttons/Quit", CallbackType::Cancel, 7, AudioClipType::ButtonSoft},
        ButtonCase{
            {"ConfirmPlay"}, kConfirm, "Confirm/Buttons/Play", CallbackType::Confirm, 4, AudioClipType::ButtonClick},
        ButtonCase{
            {"ConfirmQuit"}, kConfirm, "Confirm/Buttons/Quit", CallbackType::Cancel, 4, AudioClipType::ButtonSoft},
        ButtonCase{{"LanguageConfirm"},
                   kLanguage,
                   "Confirm/ButtonConfirm",
                   CallbackType::Confirm,
                   2,
                   AudioClipType::ButtonClick},
        ButtonCase{
            {"LanguageCancel"}, kLanguage, "Confirm/ButtonCancel", CallbackType::Cancel, 2, AudioClipType::ButtonSoft},
        ButtonCase{{"ADPlay"}, kAD, "ConfirmAD/Buttons/Play", CallbackType::Confirm, 5, AudioClipType::ButtonClick},
        ButtonCase{{"ADQuit"}, kAD, "ConfirmAD/Buttons/Quit", CallbackType::Cancel, 5, AudioClipType::ButtonSoft},
        ButtonCase{
            {"CoinPlay"}, kCoin, "ConfirmCoin/Buttons/Play", CallbackType::Confirm, 6, AudioClipType::ButtonClick},
        ButtonCase{{"CoinQuit"}, kCoin, "ConfirmCoin/Buttons/Quit", CallbackType::Cancel, 6, AudioClipType::ButtonSoft},
        ButtonCase{{"DevilsEyeCancel"},
                   kDevilsEye,
                   "DevilsEye/Popup/Popup - Small/ButtonCancel",
                   CallbackType::Cancel,
                   -1,
                   AudioClipType::ButtonSoft},
        ButtonCase{
            {"LetterPlay"}, kLetter, "Letter/ButtonPlay", CallbackType::Confirm, -1, AudioClipType::ButtonClick}),
    wf::test::CaseName());

// The second show comes while the first is still open and unanswered. The first caller must be
// replaced rather than queued: its counter stays at 0, and the one answer carries the second
// caller's 2, not 1.
TEST_F(TipsViewTest, AReopenedDialogAnswersTheNewCaller) {
    int first = 0;
    tips_->ShowConfirm(
        "t", "x", [&](CallbackType, double) { ++first; }, 1);
    tips_->ShowConfirm("t", "x", Record(), 2);
    ASSERT_TRUE(Click(Tips("Confirm/Buttons/Play")));
    EXPECT_EQ(first, 0);
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].value, 2);
}

TEST_F(TipsViewTest, TheRebirthConfirmationShowsTheCoinsAndRefusesWithoutRoundCoins) {
    // These three numbers feed the texts below. The reward is the round coins plus the current
    // ones, 30 + 5 = 35, while the history of 200 only goes into the two multipliers.
    player_->MagicCoinHistory = 200;
    player_->MagicCoinCurrent = 5;
    player_->Coins[CoinType::MagicCoinRound] = 30;
    tips_->ShowSeeDesc(Record());
    EXPECT_TRUE(Shown(Tips("ButtonBG/Text")));
    EXPECT_EQ(TextOf(Tips("ButtonBG/Text")), "点击空白处关闭(取消)");
    EXPECT_EQ(TextOf(Tips("SeeDesc/Title")), "是否启动糖果乐园？");
    EXPECT_EQ(TextOf(Tips("SeeDesc/Coin/Reward/Text")), "35");
    EXPECT_EQ(TextOf(Tips("SeeDesc/Num/Text1")), "3倍");     // 200 x 0.01 + 1
    EXPECT_EQ(TextOf(Tips("SeeDesc/Num/Text2")), "3.30倍");  // (30 + 200) x 0.01 + 1
    EXPECT_EQ(TextOf(Tips("SeeDesc/Buttons/Play/Text")), "启动");
    EXPECT_EQ(TextOf(Tips("SeeDesc/Buttons/Quit/Text")), "我再想想");

    // The coins are taken away while the dialog is already open, so the refusal shows that the
    // count is tested at the press and not at the opening.
    player_->Coins[CoinType::MagicCoinRound] = 0;
    wf::LogCapture log;
    ASSERT_TRUE(Click(Tips("SeeDesc/Buttons/Play")));
    EXPECT_TRUE(answers_.empty());
    EXPECT_TRUE(Shown(Tips("SeeDesc")));
    // The line holds the toast's title type, its text and its lifetime, so a change to any of them
    // must be made here as well.
    EXPECT_TRUE(log.Has("ShowInformation:InformationTitle,请拥有至少一个魔鬼糖浆，再来开启！,2.000000"));
    EXPECT_EQ(LastSound(), AudioClipType::Pop) << "only the toast sounds";
}

TEST_F(TipsViewTest, TheQualityDialogShowsTheStepAndItsPriceInBottles) {
    // This one stored step drives the texts below: it is shown as Lv.3, it gives +3% now and +4%
    // after the purchase, and the price is worked out from the step to come.
    player_->BuildingStatisticsDatas.Find(1003)->Q = 3;
    tips_->ShowBuildingQuality(Record(), 1003);
    const BuildingInfo* info = hub_->m_BuildingsConfig.GetBuildingInfosByID(1003);
    EXPECT_EQ(TextOf(Tips("BuildingQuality/Name")), info->GetName());
    EXPECT_EQ(TextOf(Tips("BuildingQuality/Quality/Text")), "Lv.3");
    EXPECT_EQ(TextOf(Tips("BuildingQuality/Text1")), "魔法加成：x 1");
    EXPECT_EQ(TextOf(Tips("BuildingQuality/Text2")), info->GetName() + "产出加成：+3% > <color=#399D5E>+4%</color>");
    EXPECT_EQ(TextOf(Tips("BuildingQuality/Buttons/Play/Reward/Text")), "-40");  // 10 x (3 + 1)
    EXPECT_EQ(TextOf(Tips("BuildingQuality/Buttons/Quit/Text")), "我再想想");
}

// With a count of 2, the first two presses on Play only move the dialog, and the third one
// answers.
TEST_F(TipsViewTest, Confirm2JumpsForEachExtraPressAndQuitCancelsAnyTime) {
    tips_->ShowConfirm2("Leave?", "Yes", "No", 2, Record(), 9);
    // The pointer is kept across the later shows, which reuse the same panel object.
    wf::GameObject* dialog = Find(Tips("Confirm2"));
    EXPECT_EQ(TextOf(Tips("Confirm2/Popup/Headline/Text")), "提示");
    EXPECT_EQ(TextOf(Tips("Confirm2/Text1")), "Leave?");
    EXPECT_EQ(TextOf(Tips("Confirm2/Buttons/Play/Reward/Text")), "Yes");
    EXPECT_EQ(TextOf(Tips("Confirm2/Buttons/Quit/Text")), "No");
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Play")));
        EXPECT_TRUE(answers_.empty()) << press;
        EXPECT_TRUE(Shown(Tips("Confirm2")));
        EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
        const wf::Vec3 at = dialog->LocalPosition();
        // Only the height changes in a jump. The new height is checked as a range from -100 to
        // 300, not as one fixed position.
        EXPECT_EQ(at.x, 0);
        EXPECT_GE(at.y, -100);
        EXPECT_LE(at.y, 300);
    }
    // A new show starts at the centre with its own count; Quit needs no count.
    tips_->ShowConfirm2("Leave?", "Yes", "No", 2, Record(), 9);
    EXPECT_EQ(dialog->LocalPosition().y, 0);
    ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Play")));
    // One of the two extra presses is still open here, and Quit answers all the same.
    ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Quit")));
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].type, CallbackType::Cancel);

    tips_->ShowConfirm2("Leave?", "Yes", "No", 2, Record(), 9);
    // Three presses are two jumps and the answer. The single press made in the show before must
    // not count towards them.
    for (int press = 0; press < 3; ++press) ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Play")));
    ASSERT_EQ(answers_.size(), 2u);
    EXPECT_EQ(answers_[1].type, CallbackType::Confirm);
    EXPECT_TRUE(answers_[1].layerClosed);
}

// A loaded video that is never shown.
struct ReadyVideo : RewardedVideo {
    bool IsReady() const override { return true; }
    // Drops the listener, so no result ever arrives by itself. The test reports the end of the
    // video through CallbackAD instead.
    void Show(RewardedVideoShowListener) override {}
    void Release() override {}
};

// The tenfold button by the day's count and whether a video is ready.
struct TenfoldCase : wf::test::NamedCase {
    // Copied into ADDevilsEyeCount before the dialog opens. It decides whether the press goes for
    // a video or for the letter.
    int count;
    bool videoLoaded;
    bool staysOpen;  // the reward dialog is still there
    bool letter;     // the thank-you letter opened
    bool adPending;  // a video was asked for
};

class Tenfold : public TipsViewTest, public ::testing::WithParamInterface<TenfoldCase> {};

// One press on the tenfold button has three outcomes: a video is asked for, the letter opens, or
// the press is refused with a toast and the dialog stays. In the first two the answer must still
// be pending after the press, and it must arrive exactly once when the video or the letter is
// finished.
TEST_P(Tenfold, ChoosesVideoOrLetterAndNeverLosesTheReward) {
    const TenfoldCase& c = GetParam();
    player_->ADDevilsEyeCount = c.count;
    // A null rewardAd is the state without a loaded video.
    control_->m_ADManager.m_RewardedVideoSdk.rewardAd = c.videoLoaded ? std::make_shared<ReadyVideo>() : nullptr;
    // The first entry of the table serves here, as the test needs some outcome but not a
    // particular one. The pointer leads into the config's own storage.
    const DevilsEyeInfo* outcome = &hub_->m_DevilsEyeConfig.GetDevilsEyes().begin()->second;
    // The flag set to true brings the label 双倍暴击 on the icon. The throttle test below passes false
    // and finds that text blank.
    tips_->ShowDevilsEyeDouble("Lucky!", Record0(), 1500, true, outcome);
    const std::string popup = "DevilsEye/Popup/Popup - Small/";
    EXPECT_EQ(TextOf(Tips(popup + "Headline/Text")), "Lucky!");
    EXPECT_EQ(TextOf(Tips(popup + "Icon/Text")), "双倍暴击");
    // The amount passed in is the plain one: 1500 is offered for taking it directly and 1500 x 10
    // = 15000 on the tenfold button.
    EXPECT_EQ(TextOf(Tips(popup + "ButtonAD/Reward/Text")), "10倍领取：金币" + ToolsManager::NumFormat(15000));
    EXPECT_EQ(TextOf(Tips(popup + "ButtonCancel/Text")), "直接领取：金币" + ToolsManager::NumFormat(1500));
    EXPECT_FALSE(Shown(Tips("ButtonBG/Text"))) << "no hint: the player must choose";

    wf::LogCapture log;
    ASSERT_TRUE(Click(Tips(popup + "ButtonAD")));
    EXPECT_EQ(Shown(Tips("DevilsEye")), c.staysOpen);
    EXPECT_EQ(Shown(Tips("Letter")), c.letter);
    EXPECT_EQ(log.Has("ShowAD1:AD_DevilsEye"), c.adPending);
    EXPECT_EQ(control_->m_ClickDelayManager.m_Dic.Contains("ShowDevilsEyeDouble"), !c.staysOpen)
        << "a refused press takes no throttle";
    // A refused press has given no answer and left the dialog open, so there is nothing further to
    // follow in this case.
    if (c.staysOpen) {
        EXPECT_TRUE(log.Has("ShowInformation:InformationErrorTitle,广告加载中，请稍后尝试！,2.000000"));
        EXPECT_TRUE(answers_.empty());
        return;
    }
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
    EXPECT_TRUE(answers_.empty()) << "the answer comes from the video or the letter";
    if (c.adPending) {
        // Plays the part of the video that was watched to its end.
        control_->m_ADManager.CallbackAD(true);
    } else {
        // Read just before the click, so that the check is on the gain of one and not on a total.
        const int freeAds = player_->FreeADCount;
        ASSERT_TRUE(Click(Tips("Letter/ButtonPlay")));
        EXPECT_EQ(player_->FreeADCount, freeAds + 1);
    }
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].type, CallbackType::Confirm);
}

// Counts 0 and 4 go for the video, 1 and 9 for the letter. The row with 4 shows that a missing
// video does not fall back to the letter: the dialog stays open. The letter rows have no video
// loaded and do not need one.
INSTANTIATE_TEST_SUITE_P(DevilsEye, Tenfold,
                         ::testing::Values(TenfoldCase{{"VideoSlotWithVideo"}, 0, true, false, false, true},
                                           TenfoldCase{{"VideoSlotWithoutVideo"}, 4, false, true, false, false},
                                           TenfoldCase{{"LetterSlot"}, 1, false, false, true, false},
                                           TenfoldCase{{"AfterTheLastVideoSlot"}, 9, false, false, true, false}),
                         wf::test::CaseName());

// After a failed load no video is on its way: the refused tenfold press asks for
// one, as ShowAD does, so that the player's next try can take the video.
TEST_F(TipsViewTest, ATenfoldPressWithoutAVideoAsksForOne) {
    auto standIn = std::make_shared<RewardedVideoStandIn>();
    // With no delay, the load asked for by the press can finish within the half second played
    // below.
    standIn->settings.loadDelay = 0;
    // The shared service is used beyond this test, so the one found here is kept and put back at
    // the end.
    const std::shared_ptr<RewardedVideoService> previous = RewardedVideoService::SetShared(standIn);
    RewardedVideoSdk& sdk = control_->m_ADManager.m_RewardedVideoSdk;
    sdk.rewardAd = nullptr;
    player_->ADDevilsEyeCount = 2;
    tips_->ShowDevilsEyeDouble("Lucky!", Record0(), 100, false, nullptr);
    ASSERT_TRUE(Click(Tips("DevilsEye/Popup/Popup - Small/ButtonAD")));
    EXPECT_TRUE(Shown(Tips("DevilsEye")));
    // Exactly one load: the refused press asks once and does not repeat it.
    EXPECT_EQ(standIn->LoadCount(), 1);
    Seconds(0.5);
    EXPECT_TRUE(sdk.CheckRewardAd()) << "the next press finds a video";
    EXPECT_TRUE(answers_.empty());
    sdk.DisposeAds();
    RewardedVideoService::SetShared(previous);
}

TEST_F(TipsViewTest, TheTenfoldButtonIsThrottledAndTheBackdropsIgnoreTaps) {
    player_->ADDevilsEyeCount = 1;
    // The first Check for a key returns false and starts its delay. The press below falls within
    // those 5 seconds and is refused, although a count of 1 would otherwise open the letter.
    ASSERT_FALSE(control_->m_ClickDelayManager.Check("ShowDevilsEyeDouble", 5));
    tips_->ShowDevilsEyeDouble("Lucky!", Record0(), 10, false, nullptr);
    EXPECT_EQ(TextOf(Tips("DevilsEye/Popup/Popup - Small/Icon/Text")), "");
    EXPECT_EQ(TextOf(Tips("DevilsEye/Popup/Popup - Small/Text")),
              "每看1次广告后可免1次\n当日累计观看（1/5）次广告后，当日该功能限免");
    // The tap itself must land, hence the ASSERT. What is tested is that the dialog ignores it.
    ASSERT_TRUE(TapBackdrop());
    EXPECT_TRUE(Shown(Tips("DevilsEye")));
    wf::LogCapture log;
    ASSERT_TRUE(Click(Tips("DevilsEye/Popup/Popup - Small/ButtonAD")));
    EXPECT_TRUE(log.Has("ShowInformation:InformationErrorTitle,操作过于频繁请稍后再试！,2.000000"));
    EXPECT_TRUE(Shown(Tips("DevilsEye")));
    EXPECT_FALSE(Shown(Tips("Letter")));

    tips_->ShowLetter(Record0());
    EXPECT_EQ(TextOf(Tips("Letter/Popup/Headline/Text")), "感谢信");
    EXPECT_EQ(TextOf(Tips("Letter/ButtonPlay/Text")), "确定");
    ASSERT_TRUE(TapBackdrop());
    ASSERT_TRUE(Click(Tips("Letter/Button1")));
    EXPECT_TRUE(Shown(Tips("Letter"))) << "the community link leaves the letter open";
    EXPECT_TRUE(answers_.empty());
}

TEST_F(TipsViewTest, TheCoinEffectPulsesTheGoldIconPerCoinAndHidesWhenDone) {
    wf::LogCapture log;
    // There is no effect of this name. The layer logs that, with no space after the name, and
    // still shows the Effects panel, so Close() is needed before the real effect is tried.
    tips_->ShowEffects("Fireworks");
    EXPECT_TRUE(log.Has("Fireworksis null"));
    EXPECT_TRUE(Shown(Tips("Effects"))) << "stays until the next close";
    tips_->Close();

    tips_->ShowEffects("GoldenCoin");
    auto* emitter = Find(Tips("Effects/GoldenCoin"))->GetComponent<wf::ParticleEmitter>();
    ASSERT_TRUE(emitter->IsPlaying());
    BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView);
    ASSERT_NE(bar->GetCoinIcon1(), nullptr);
    EXPECT_EQ(emitter->attractor.Get(), bar->GetCoinIcon1()) << "the coins fly to the gold";
    int finished = 0;
    // Counts coins that have arrived, so that a scaled icon is accepted as a pulse only after at
    // least one of them.
    emitter->particleFinished.AddListener([&] { ++finished; });
    bool pulsed = false;
    // The icon is enlarged for a short time only, so it is looked at after each step, for at most
    // 30 steps, instead of once at the end.
    for (int i = 0; i < 30 && !pulsed; ++i) {
        Step();
        pulsed = finished > 0 && bar->GetCoinIcon1()->Transform().localScale.x > 1.0f;
    }
    EXPECT_TRUE(pulsed);
    EXPECT_EQ(LastSound(), AudioClipType::Coins);
    // Long enough for the remaining coins to finish, after which both the emitter and its panel
    // must have hidden themselves.
    Seconds(3);
    EXPECT_FALSE(Shown(Tips("Effects/GoldenCoin")));
    EXPECT_FALSE(Shown(Tips("Effects")));
}

}  // namespace

namespace {

// This dialog is opened without a callback, so there is no answer to record. What can be tested is
// that a tap on the backdrop leaves it open and that its button closes the layer.
TEST_F(TipsViewTest, TheInformationDialogOnlyClosesThroughItsButton) {
    tips_->ShowConfirmInformation("Notice", "Servers restart at noon.");
    EXPECT_EQ(TextOf(Tips("ConfirmInformation/Popup/Headline/Text")), "Notice");
    EXPECT_EQ(TextOf(Tips("ConfirmInformation/Text1")), "Servers restart at noon.");
    EXPECT_EQ(TextOf(Tips("ConfirmInformation/Buttons/Play/Text")), "确定");
    ASSERT_TRUE(TapBackdrop());
    EXPECT_TRUE(Shown(Tips("ConfirmInformation")));
    ASSERT_TRUE(Click(Tips("ConfirmInformation/Buttons/Play")));
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
    EXPECT_TRUE(LayerClosed());
}

}  // namespace
