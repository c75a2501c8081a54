/*
 * Enabling the panel resets the payment flag, fixes the earning base and lets CalcOffLineProduce
 * choose between showing and starting the game directly. While it is visible, Update redraws
 * through Show. Both buttons lead to ButtonEnd, which either collects at once or waits for the
 * video's answer; both ways end in CallbackButtonEnd. The display and the payment use the same
 * CalcOffLineCoin, measured against LastSavedTimer, so the amount keeps growing until it is
 * collected.
 */
#include "core/scenes/GameOffLineView.h"

#include <algorithm>
#include <string>

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "tables/GameConfig.h"

namespace {
std::string GetText(TextType type, std::string_view param = {}) {
    if (!GameConfig::Instance) return "";
    return param.empty() ? GameConfig::Instance->m_TextConfig.GetText(type)
                         : GameConfig::Instance->m_TextConfig.GetText(type, param);
}
void SetText(wf::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}
}  // namespace

wf::Text* GameOffLineView::TextAt(const char* path) const {
    wf::GameObject* object = Owner().Find(path);
    wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr;
    if (!text) wf::Log::Error(std::string("GameOffLineView: no text at ") + path);
    return text;
}

void GameOffLineView::Awake() {
    SetText(TextAt("View/Popup/Headline/Text"), GetText(TextType::Text1));
    Coin1 = TextAt("View/GameObject1/Text");
    Coin2 = TextAt("View/GameObject2/Text");
    Text1 = TextAt("View/Num1/Text");
    Text2 = TextAt("View/Num2/Text");
    ButtonAD = Owner().Find("View/ButtonAD");
    ButtonCancel = Owner().Find("View/ButtonCancel");
    // The button callbacks hold a handle instead of a raw pointer, so a call after the view is
    // gone finds null and does nothing.
    wf::Handle<GameOffLineView> self(this);
    auto end = [self](int value) {
        if (GameOffLineView* view = self.Get()) view->ButtonEnd(value);
    };
    ToolsManager::OnClickAddListener(ButtonAD, CallbackFun2(end), 2, AudioClipType::ButtonClick);
    ToolsManager::OnClickAddListener(ButtonCancel, TextType::Config193, CallbackFun2(end), 1, AudioClipType::ButtonClick);
    SetText(TextAt("Name"), GetText(TextType::Donate1));
}

void GameOffLineView::OnEnable() {
    m_Paid = false;
    const double boss = GameConfig::Instance ? GameConfig::Instance->m_MonstersConfig.GetBossCoins(0, false) : 0;
    // Must be set before CalcOffLineProduce, because Show prices the absence with it. Boss coins
    // of 900 give a base of 300; without the configuration the base is 0 and so is the offline
    // gold.
    m_LevelSum = boss / 3;
    CalcOffLineProduce();
}

void GameOffLineView::Update() {
    const UserControl* control = UserControl::Instance;
    if (!control) return;
    // With the tick counter at 7, a redraw moves UpdataTimer to 8, and the frames in between do
    // nothing until the counter reaches 8.
    if (UpdataTimer <= static_cast<float>(control->m_CurrentTimer)) {
        UpdataTimer = static_cast<float>(control->m_CurrentTimer + 1);
        Show();
    }
}

void GameOffLineView::CalcOffLineProduce() {
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return;
    // A LastSavedTimer of 0 must not reach the calculation: the absence would come out as long as
    // the whole clock value.
    if (control->m_SData->IsGameState != GameState::ReStartGame && control->m_SData->LastSavedTimer != 0) {
        Show();
        return;
    }
    Owner().SetActive(false);
    control->SetGameState(GameState::StartGame);
}

int GameOffLineView::OfflineSeconds() const {
    const UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return 0;
    return control->GetTime() - control->m_SData->LastSavedTimer;
}

double GameOffLineView::OfflineCoin(int seconds, double levelSum, double revenuePro, double bestSeconds) {
    // A zero or negative absence, as when the clock is behind the last save, earns nothing.
    if (seconds < 1) return 0;
    const double T = seconds;
    // The whole absence fits in the best time, so all of it is paid at the full rate.
    if (bestSeconds >= T) return levelSum * revenuePro * T;
    // A best time above ten days would make the tenth-rate part negative.
    const double X = std::max(0.0, std::min(T, kMaxOfflineSeconds) - bestSeconds);
    // With levelSum 300, revenuePro 0.5, a best time of 3600 and 7200 seconds away, the first part
    // is 3600 * 150 = 540000 and the second 3600 * 150 / 10 = 54000, together 594000. For 1000000
    // seconds away the cap gives X = 864000 - 3600 = 860400.
    return bestSeconds * levelSum * revenuePro + X * levelSum * revenuePro * 10 / 100;
}

double GameOffLineView::CalcOffLineCoin() const {
    UserControl* control = UserControl::Instance;
    if (!control) return 0;
    const int t = OfflineSeconds();
    const double p = control->GetEffectDataValue(EffectType::OfflineRevenuePro);
    const double best = control->GetEffectDataValue(EffectType::OfflineRevenueBestSecondTime);
    const double sum = OfflineCoin(t, m_LevelSum, p, best);
    if (t >= 1 && GameConfig::Instance && GameConfig::Instance->IsDebug) {
        wf::Log::Error("CalcOffLineCoin sum:" + ToolsManager::NumberText(sum) + ",playerOfflineTiemr:" +
                       std::to_string(t) + ",m_LevelSum:" + ToolsManager::NumberText(m_LevelSum) + ",revenuePro:" +
                       ToolsManager::NumberText(p) + ",revenueBestSecondTime:" + ToolsManager::NumberText(best) +
                       ",revenueSecondTime:" + ToolsManager::NumberText(kMaxOfflineSeconds));
    }
    return sum;
}

void GameOffLineView::Show() {
    UserControl* control = UserControl::Instance;
    if (!control) return;
    // Works from the unclamped seconds, which is harmless here because OfflineCoin returns 0 for
    // negative ones, matching the zero time shown below.
    const double coin = CalcOffLineCoin();
    // A server clock behind the last save shows no time rather than a negative one.
    const int t = std::max(0, OfflineSeconds());
    const int b = static_cast<int>(control->GetEffectDataValue(EffectType::OfflineRevenueBestSecondTime));
    SetText(Coin1, GetText(TextType::WPText72, ToolsManager::NumFormat(control->GetCoins(CoinType::GoldenCoin))));
    SetText(Coin2, GetText(TextType::WPText73, ToolsManager::NumFormat(coin)));
    SetText(Text1, GetText(TextType::Config22, ToolsManager::SecondToHour2(t)));
    // The full-rate part cannot exceed the time away: a best time of 3600 with 1800 seconds away
    // shows 1800.
    SetText(Text2, GetText(TextType::Config23, ToolsManager::SecondToHour2(std::max(0, std::min(b, t)))));
    if (ButtonAD) {
        if (wf::GameObject* label = ButtonAD->Find("Reward/Text")) SetText(label->GetComponent<wf::Text>(), GetText(TextType::WPText76));
    }
}

void GameOffLineView::ButtonEnd(int value) {
    UserControl* control = UserControl::Instance;
    if (!control) return;
    // A true answer drops the press before either path starts.
    if (control->m_ClickDelayManager.Check("GameOffLineViewButtonEnd", 2)) return;
    if (value == 2) {
        wf::Handle<GameOffLineView> self(this);
        // Nothing is paid yet: the payment waits for the callback, which may come after the view
        // has gone, hence the handle.
        control->m_ADManager.ShowAD(
            [self](CallbackType type) {
                if (GameOffLineView* view = self.Get()) view->CallbackButtonEnd(type);
            },
            ADFunType::AD_OffLine, wf::Handle<wf::Object>(this));
        return;
    }
    if (FeelControl::Instance) FeelControl::Instance->PlayClickAudioSource(AudioClipType::ButtonClick);
    CallbackButtonEnd(CallbackType::Cancel);
}

void GameOffLineView::CallbackButtonEnd(CallbackType type) {
    UserControl* control = UserControl::Instance;
    if (!control) return;
    // The first answer to arrive settles the payment, so a plain collection and a video result
    // cannot both add gold.
    if (m_Paid) {
        wf::Log::Info("GameOffLineView: already collected; " + NameOf(type) + " ignored");
        return;
    }
    m_Paid = true;
    // Calculated afresh instead of taken from the last redraw, so time spent watching the video
    // counts too. It has to precede the save below, since the amount depends on the old save time.
    double val = CalcOffLineCoin();
    // Each type except Cancel takes the multiplier: at a factor of 2, 594000 becomes 1188000. The
    // 2 here stands in when no configuration is loaded.
    if (type != CallbackType::Cancel) val *= GameConfig::Instance ? GameConfig::Instance->BuyOffLinePro : 2;
    control->SetCoins(CoinType::GoldenCoin, val, false);
    Owner().SetActive(false);
    control->SetGameState(GameState::StartGame);
    // Uploaded at once: the collected gold and the new save time reach the
    // server, so a restart cannot pay the same absence again.
    control->SavePlyaerData(ExitGameType::Empty, "离线登录");
}
