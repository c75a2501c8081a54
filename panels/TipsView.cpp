/*
 * Runs a layer of dialogs and short-lived toasts. Awake gathers the children named after TipsType
 * into m_TipsDic and hides them; a Show method then opens its panel, usually with the ButtonBG
 * backdrop, fills in the texts and wires the buttons. Most buttons get their handler from Answer,
 * which closes the whole layer and then reports to the caller's callback. Toasts are clones of two
 * registered templates, tracked in m_Toasts instead, so Close leaves them on screen until their
 * time runs out.
 */
#include "panels/TipsView.h"

#include <algorithm>
#include <memory>

#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/tools/ToolsGlide.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/SmallGameManager.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "tables/GameConfig.h"
#include "tables/small/DevilsEyeConfig.h"

namespace {

// Registration order when the layer wakes.
constexpr TipsType kRegistered[] = {
    TipsType::ButtonBG,  TipsType::Confirm,         TipsType::ConfirmCoin,    TipsType::Confirm2,
    TipsType::SeeDesc,   TipsType::Information,     TipsType::Information2,   TipsType::ConfirmInformation,
    TipsType::ConfirmAD, TipsType::BuildingQuality, TipsType::DevilsEye,      TipsType::Letter,
    TipsType::Effects,   TipsType::PopupReward,     TipsType::EquipmentsInfo,
};

// Toasts stack downwards from their template's place, this far apart; the
// eighth starts the column again at the top.
constexpr float kToastSpacing = 116;
constexpr size_t kToastColumn = 7;
// A toast fades out over its last moments.
constexpr float kToastFade = 0.3f;

// The tenfold golden-coin reward takes a video on these counts of the day.
bool DevilsEyeByVideo(int count) { return count >= 0 && count <= 8 && count % 2 == 0; }

SavedData* Player() { return UserControl::Instance ? UserControl::Instance->m_SData.get() : nullptr; }

}  // namespace

void TipsView::Awake() {
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    for (TipsType type : kRegistered) {
        wf::GameObject* child = nullptr;
        // Looks at direct children only and takes the first with the name. A type without a child
        // is simply not registered, and Open later returns nullptr for it.
        for (size_t i = 0; i < Owner().ChildCount() && !child; ++i) {
            if (Owner().Child(i)->Name() == NameOf(type)) child = Owner().Child(i);
        }
        if (!child) continue;
        m_TipsDic.Insert(type, TipsManager{child->GetHandle(), true});
        child->SetActive(false);
    }
}

// Hides anything that was opened between Awake and Start.
void TipsView::Start() { Close(); }

// Hides every registered panel, not just the one being answered, so the backdrop goes together
// with its dialog. Code that closes and then opens another panel must keep that order.
void TipsView::Close() {
    for (auto& [type, tips] : m_TipsDic) {
        if (wf::GameObject* go = tips.go.Get()) go->SetActive(false);
    }
}

// Gives nullptr both for a type that was never registered and for a panel that has since been
// destroyed.
wf::GameObject* TipsView::GetTipsDic(TipsType type) const {
    const TipsManager* tips = m_TipsDic.Find(type);
    return tips ? tips->go.Get() : nullptr;
}

// Closing comes before the callback so that the callback can open a new dialog; the other way
// round, Close would hide it again. An empty callback is allowed and makes the button just close.
// The result and value are fixed when the button is wired, not when it is pressed.
std::function<void()> TipsView::Answer(CallbackFun1 call, CallbackType result, double value) {
    return [this, call = std::move(call), result, value] {
        Close();
        if (call) call(result, value);
    };
}

// Does not close what is already open, which lets the backdrop and a dialog be shown together.
wf::GameObject* TipsView::Open(TipsType type) {
    wf::GameObject* panel = GetTipsDic(type);
    if (panel) panel->SetActive(true);
    return panel;
}

// With isClose a tap on the backdrop counts as Cancel and returns `value`, and the hint text is
// shown. Without it the hint is hidden and the backdrop gets no handler, for dialogs that must be
// answered with their own buttons.
void TipsView::ShowButtonBG(CallbackFun1 call, double value, bool isClose) {
    wf::GameObject* bg = Open(TipsType::ButtonBG);
    if (!bg) return;
    SetActiveAt(bg, "Text", isClose);
    if (isClose) SetTextAt(bg, "Text", PanelText(TextType::Text28));
    if (!isClose) {
        WireButton(bg, TextType::Empty, nullptr, AudioClipType::Empty);
        return;
    }
    WireButton(bg, TextType::Empty, Answer(call, CallbackType::Cancel, value), AudioClipType::ButtonSoft);
}

// ---- Toasts ----------------------------------------------------------------

void TipsView::ShowInformation(TextType titleType, const std::string& text, float time) {
    wf::Log::Info("ShowInformation:" + NameOf(titleType) + "," + text + "," + std::to_string(time));
    Toast(TipsType::Information, titleType, text, time);
}

void TipsView::ShowInformation2(TextType titleType, const std::string& text, float time) {
    wf::Log::Info("ShowInformation2:" + NameOf(titleType) + "," + text + "," + std::to_string(time));
    Toast(TipsType::Information2, titleType, text, time);
}

std::vector<wf::GameObject*> TipsView::Toasts() {
    // A toast already marked for destruction counts as gone, even if its handle still resolves.
    std::erase_if(m_Toasts, [](const ToastEntry& t) { return !t.go.Get() || t.go.Get()->IsDestroying(); });
    std::vector<wf::GameObject*> live;
    for (const ToastEntry& t : m_Toasts) live.push_back(t.go.Get());
    return live;
}

void TipsView::Toast(TipsType templateType, TextType titleType, const std::string& text, float time) {
    // Played before the template is looked up, so the sound comes even when no toast can be shown.
    PlayPanelSound(AudioClipType::Pop);
    wf::GameObject* prototype = GetTipsDic(templateType);
    wf::Engine* engine = GetEngine();
    if (!prototype || !engine) return;
    // Called for its pruning; the returned list is not needed. Without it, expired toasts would
    // still be counted below and push new ones down.
    Toasts();
    // Each template has a column of its own. Two live toasts of this type give slot 2, which is
    // 232 below the template; seven give 7 % 7 = 0, the top again. The count is taken before the
    // new toast is added, so it does not count itself.
    const size_t slot = std::count_if(m_Toasts.begin(), m_Toasts.end(),
                                      [templateType](const ToastEntry& t) { return t.type == templateType; }) %
                        kToastColumn;
    wf::GameObject* toast = engine->Instantiate(*prototype, &Owner());
    SetTextAt(toast, "Title", PanelText(titleType));
    SetTextAt(toast, "Text", text);
    toast->Transform().anchoredPosition.y -= kToastSpacing * static_cast<float>(slot);
    // The clone comes from a template that Awake hid, so it is switched on once it is filled and
    // placed.
    toast->SetActive(true);
    m_Toasts.push_back({templateType, toast->GetHandle()});
    if (auto* group = toast->GetComponent<wf::CanvasGroup>()) {
        // The fade ends just as the toast is destroyed. A time of 2 waits 1.7 and fades for 0.3; a
        // time of 0.4 waits 0.2 and fades for 0.2, so a very short toast is still fully visible
        // for half its life.
        const float fade = std::min(kToastFade, time / 2);
        // The tween holds a handle instead of the pointer, because the group may be destroyed
        // before the tween has finished.
        wf::Handle<wf::CanvasGroup> handle(group);
        wf::Tweens::Value<float>(
            group->GetHandle(), [handle] { return handle.Get() ? handle.Get()->alpha : 0.0f; },
            [handle](const float& a) {
                if (handle.Get()) handle.Get()->alpha = a;
            },
            0.0f, fade)
            .SetEase(wf::Ease::Linear)
            .SetDelay(std::max(0.0f, time - fade));
    }
    wf::Destroy(toast, time);
}

// ---- Dialogs in use --------------------------------------------------------

void TipsView::ShowSeeDesc(CallbackFun1 call) {
    ShowButtonBG(call, 0, true);
    wf::GameObject* panel = Open(TipsType::SeeDesc);
    UserControl* control = UserControl::Instance;
    SavedData* player = Player();
    if (!panel || !control || !player || !GameConfig::Instance) return;
    const double pro = GameConfig::Instance->MagicCoinHistoryPro;
    const double round = control->GetCoins(CoinType::MagicCoinRound);
    SetTextAt(panel, "Title", PanelText(TextType::Text29));
    SetTextAt(panel, "Text1", PanelText(TextType::Text30));
    SetTextAt(panel, "Text2", PanelText(TextType::Text31));
    SetTextAt(panel, "Text3", PanelText(TextType::Text32));
    SetTextAt(panel, "Coin/Reward/Text", ToolsManager::NumFormat(round + player->MagicCoinCurrent));
    const TextConfig& texts = GameConfig::Instance->m_TextConfig;
    // The two figures are the factor before and after this round's coins join the history. With
    // pro = 0.5, a history of 4 and a round of 2, they are 4 * 0.5 + 1 = 3 and 6 * 0.5 + 1 = 4.
    SetTextAt(panel, "Num/Text1",
              texts.GetText(TextType::Config72, ToolsManager::NumFormat(player->MagicCoinHistory * pro + 1)));
    SetTextAt(panel, "Num/Text2",
              texts.GetText(TextType::Config72, ToolsManager::NumFormat((round + player->MagicCoinHistory) * pro + 1)));

    // A refused reboot keeps the dialog and plays only the toast's sound.
    WireButton(
        panel->Find("Buttons/Play"), TextType::QiDong,
        [this, call] {
            // Read again at the press, since the balance may have changed while the dialog was
            // open. The handler is written out instead of using Answer because a refusal must not
            // close the dialog.
            UserControl* control = UserControl::Instance;
            if (!control || control->GetCoins(CoinType::MagicCoinRound) <= 0) {
                ShowInformation(TextType::InformationTitle, "请拥有至少一个魔鬼糖浆，再来开启！", 2);
                return;
            }
            Close();
            if (call) call(CallbackType::Confirm, 0);
            PlayPanelSound(AudioClipType::ButtonClick);
        },
        AudioClipType::Empty);
    const std::function<void()> quit = Answer(call, CallbackType::Cancel, 0);
    WireButton(panel->Find("Buttons/Quit"), TextType::WoZaiXiangXiang, quit, AudioClipType::ButtonClick);
    WireButton(panel->Find("Popup/Close Button"), TextType::Empty, quit, AudioClipType::ButtonClick);
}

void TipsView::ShowBuildingQuality(CallbackFun1 call, double value) {
    ShowButtonBG(call, value, true);
    wf::GameObject* panel = Open(TipsType::BuildingQuality);
    SavedData* player = Player();
    if (!panel || !player || !GameConfig::Instance) return;
    // `value` carries the building's id: it selects the data here and goes back unchanged to the
    // callback with either answer.
    const int id = static_cast<int>(value);
    const GameConfig& config = *GameConfig::Instance;
    const TextConfig& texts = config.m_TextConfig;
    const BuildingStatisticsData* statistics = player->BuildingStatisticsDatas.Find(id);
    const BuildingInfo* info = config.m_BuildingsConfig.GetBuildingInfosByID(id);
    if (!statistics || !info) {
        wf::Log::Error("ShowBuildingQuality id:" + std::to_string(id));
        // The backdrop and panel are already open at this point, so a failed lookup has to take
        // them down again.
        Close();
        return;
    }
    const int q = statistics->Q;
    SetPanelSprite(panel->Find("Item/Item"), info->Icon);
    SetTextAt(panel, "Name", info->GetName());
    SetTextAt(panel, "Desc", info->GetDesc());
    SetTextAt(panel, "Quality/Text", texts.GetText(TextType::LV, q));
    SetTextAt(panel, "Text1", texts.GetText(TextType::WPText185, ToolsManager::NumFormat(statistics->GetPro())));
    SetTextAt(panel, "Text2",
              texts.GetText(TextType::Config129, info->GetName(), std::to_string(q), std::to_string(q + 1)));
    wf::GameObject* play = panel->Find("Buttons/Play");
    // The price grows with the quality and is passed as a negative amount: with a QualityCount of
    // 10 and quality 2, the button gets -30.
    ToolsUI::SetButton(play, ButtonType::RedPotion3, -config.QualityCount * (q + 1));
    // Confirming spends nothing in this handler; it closes the layer and hands the id to the
    // callback.
    WireButton(play, TextType::Empty, Answer(call, CallbackType::Confirm, value), AudioClipType::ButtonClick);
    WireButton(panel->Find("Buttons/Quit"), TextType::WoZaiXiangXiang, Answer(call, CallbackType::Cancel, value),
               AudioClipType::ButtonSoft);
}

void TipsView::ShowDevilsEyeDouble(const std::string& title, CallbackFun0 call, double sum, bool isDoub,
                                   const DevilsEyeInfo* info) {
    // The backdrop is opened without a callback and without closing on a tap, so the reward has to
    // be answered with one of the two buttons.
    wf::GameObject* panel = Open(TipsType::DevilsEye);
    ShowButtonBG(nullptr, 0, false);
    UserControl* control = UserControl::Instance;
    if (!panel || !control || !control->m_SmallGameManager || !GameConfig::Instance) return;
    const GameConfig& config = *GameConfig::Instance;
    const TextConfig& texts = config.m_TextConfig;
    wf::GameObject* popup = panel->Find("Popup/Popup - Small");
    SetTextAt(popup, "Headline/Text", title);
    SetTextAt(popup, "Text",
              texts.GetText(TextType::WPText23, control->m_SmallGameManager->DevilsEye.GetAD_DevilsEye_Num(), 5));
    // Without an info the icon falls back to "Coin0".
    SetPanelIcon(popup ? popup->Find("Icon") : nullptr, "Coin" + std::to_string(info ? info->ID : 0));
    SetTextAt(popup, "Icon/Text", isDoub ? "双倍暴击" : "");
    // Shows the factor and the raised reward, while the cancel button shows the plain sum: a
    // factor of 10 and a sum of 500 give 5000 here and 500 there. The callback receives only the
    // answer, not an amount.
    SetTextAt(popup, "ButtonAD/Reward/Text",
              texts.GetText(TextType::Config192, std::to_string(config.BuyDevilsEyePro),
                            ToolsManager::NumFormat(config.BuyDevilsEyePro * sum)));
    SetTextAt(popup, "ButtonCancel/Text", texts.GetText(TextType::Config191, ToolsManager::NumFormat(sum)));

    wf::GameObject* buttonAD = popup ? popup->Find("ButtonAD") : nullptr;
    WireButton(
        buttonAD, TextType::Empty,
        [this, call] {
            UserControl* control = UserControl::Instance;
            SavedData* player = Player();
            if (!control || !player) return;
            // Decided from the count at the moment of the press: 0, 2, 4, 6 and 8 take a video; 1,
            // 3, 5, 7 and anything above 8 lead to the letter.
            const bool byVideo = DevilsEyeByVideo(player->ADDevilsEyeCount);
            // Without a video the reward dialog stays, so the base reward is never
            // lost; the check comes first so that a retry is not taken as too frequent.
            // As ShowAD does, ask for a video: after a failed load none is on its way.
            if (byVideo && !control->m_ADManager.IsLoaded()) {
                ShowInformation(TextType::InformationErrorTitle, "广告加载中，请稍后尝试！", 2);
                control->m_ADManager.m_RewardedVideoSdk.LoadRewardAd();
                return;
            }
            // A press that comes too soon after the last one is dropped, and the dialog stays open
            // for another try.
            if (control->m_ClickDelayManager.Check("ShowDevilsEyeDouble", 5)) return;
            // Must come before ShowLetter, whose panel it would otherwise hide. The callback is
            // not called here but handed on, to be answered by the video or by the letter.
            Close();
            if (byVideo) {
                control->m_ADManager.ShowAD(call, ADFunType::AD_DevilsEye);
            } else {
                ShowLetter(call);
            }
            PlayPanelSound(AudioClipType::ButtonClick);
        },
        AudioClipType::Empty);
    WireButton(
        popup ? popup->Find("ButtonCancel") : nullptr, TextType::Empty,
        [this, call] {
            Close();
            if (call) call(CallbackType::Cancel);
        },
        AudioClipType::ButtonSoft);
}

// The letter has no cancel: its backdrop is inert, and "ButtonPlay" is the one button that closes
// it and confirms.
void TipsView::ShowLetter(CallbackFun0 call) {
    wf::GameObject* panel = Open(TipsType::Letter);
    ShowButtonBG(nullptr, 0, false);
    if (!panel) return;
    SetTextAt(panel, "Popup/Headline/Text", "感谢信");
    SetTextAt(panel, "Desc", PanelText(TextType::Donate2));
    SetTextAt(panel, "Hint", PanelText(TextType::Donate7));
    WireButton(
        panel->Find("ButtonPlay"), TextType::QueDing,
        [this, call] {
            Close();
            if (call) call(CallbackType::Confirm);
            // Looked up after the callback has run, so AddFreeADCount comes last and the callback
            // still sees the state from before it.
            UserControl* control = UserControl::Instance;
            if (control && control->m_SmallGameManager) control->m_SmallGameManager->MinAD.AddFreeADCount();
        },
        AudioClipType::ButtonClick);
    WireButton(
        panel->Find("Button1"), TextType::Empty,
        [] {
            // Opens the link and leaves the letter open, so the reward can still be confirmed
            // afterwards. An empty or refused link is only logged.
            const std::string url = AppInfo::QQ_URL_1();
            if (url.empty() || !wf::Application::OpenURL(url))
                wf::Log::Warning("TipsView: the community link cannot be opened");
        },
        AudioClipType::ButtonClick);
}

void TipsView::ShowConfirm2(const std::string& title, const std::string& confirmText, const std::string& cancelText,
                            int clickCount, CallbackFun1 call, double value) {
    ShowButtonBG(call, value, true);
    wf::GameObject* panel = Open(TipsType::Confirm2);
    if (!panel) return;
    // The handler below moves the panel about, so each show puts it back in the middle.
    panel->Transform().anchoredPosition = {0, 0};
    panel->Transform().z = 0;
    SetTextAt(panel, "Popup/Headline/Text", "提示");
    SetTextAt(panel, "Text1", title);
    SetTextAt(panel, "Buttons/Play/Reward/Text", confirmText);
    SetTextAt(panel, "Buttons/Quit/Text", cancelText);
    // The presses still needed before the confirm counts, for this show only.
    auto left = std::make_shared<int>(clickCount);
    wf::GameObject* play = panel->Find("Buttons/Play");
    // The handler may run after the panel has been destroyed, so it keeps a handle and checks it.
    wf::Handle<wf::GameObject> dialog = panel->GetHandle();
    WireButton(
        play, TextType::Empty,
        [this, call, value, left, dialog] {
            // With a clickCount of 3, the first three presses each move the dialog to a random
            // height from -100 to 300 and the fourth confirms; with 0 the first press confirms.
            // Quit and the backdrop cancel at once, whatever is left. The counter is held by a
            // shared pointer, so copies of this handler count down together.
            if (*left > 0) {
                if (wf::GameObject* d = dialog.Get()) {
                    d->Transform().anchoredPosition = {0, ToolsManager::GetRandom(-100.0f, 300.0f)};
                }
                --*left;
                PlayPanelSound(AudioClipType::ButtonClick);
                return;
            }
            Close();
            if (call) call(CallbackType::Confirm, value);
        },
        AudioClipType::Empty);
    WireButton(panel->Find("Buttons/Quit"), TextType::Empty, Answer(call, CallbackType::Cancel, value),
               AudioClipType::ButtonSoft);
}

// Plays the particle effect stored under the given name among the panel's children. It opens no
// backdrop and hides itself when the emitter stops.
void TipsView::ShowEffects(const std::string& name) {
    wf::GameObject* panel = Open(TipsType::Effects);
    if (!panel) return;
    wf::GameObject* child = nullptr;
    for (size_t i = 0; i < panel->ChildCount() && !child; ++i) {
        if (panel->Child(i)->Name() == name) child = panel->Child(i);
    }
    if (!child) {
        wf::Log::Error(name + "is null");
        return;
    }
    auto* emitter = child->GetComponent<wf::ParticleEmitter>();
    if (!emitter) {
        wf::Log::Error(name + "is null");
        return;
    }
    // May be null: the particles then have no attractor and no icon is animated, but the coin
    // sound still plays.
    wf::GameObject* icon = CoinIcon1();
    emitter->attractor.Set(icon);
    wf::Handle<wf::GameObject> iconHandle = icon ? icon->GetHandle() : wf::Handle<wf::GameObject>();
    // The child is reused from show to show, so old listeners are dropped first; otherwise the
    // second show would play the coin sound twice for a particle.
    emitter->particleFinished.RemoveAllListeners();
    emitter->particleFinished.AddListener([iconHandle] {
        PlayPanelSound(AudioClipType::Coins);
        if (wf::GameObject* target = iconHandle.Get()) ToolsGlide::GlideScale2(target);
    });
    wf::Handle<wf::GameObject> childHandle = child->GetHandle();
    wf::Handle<wf::GameObject> panelHandle = panel->GetHandle();
    emitter->stopped.RemoveAllListeners();
    // Hides the child as well as the panel, so that a different effect shown next does not appear
    // together with this one.
    emitter->stopped.AddListener([childHandle, panelHandle] {
        if (wf::GameObject* c = childHandle.Get()) c->SetActive(false);
        if (wf::GameObject* p = panelHandle.Get()) p->SetActive(false);
    });
    // The child is switched on before Play, since the stopped listener left it hidden after the
    // last show.
    child->SetActive(true);
    emitter->Play();
}

// ---- Dialogs without a caller in the game ------------------------------------

void TipsView::ShowTwoButtons(TipsType type, const std::string& title, const std::string& text, CallbackFun1 call,
                              double value) {
    // The shared body of the two-button dialogs. The backdrop and Quit both answer Cancel with the
    // same value, so the caller cannot tell them apart.
    ShowButtonBG(call, value, true);
    wf::GameObject* panel = Open(type);
    if (!panel) return;
    SetTextAt(panel, "Popup/Headline/Text", title);
    SetTextAt(panel, "Text1", text);
    // Where Empty is chosen, the calling method writes its own label afterwards: ConfirmCoin and
    // ConfirmAD fill "Buttons/Play/Reward/Text", and ConfirmAD also replaces the quit text.
    const TextType play = type == TipsType::Confirm ? TextType::QueDing : TextType::Empty;
    const TextType quit = type == TipsType::ConfirmAD ? TextType::Empty : TextType::WoZaiXiangXiang;
    WireButton(panel->Find("Buttons/Play"), play, Answer(call, CallbackType::Confirm, value),
               AudioClipType::ButtonClick);
    WireButton(panel->Find("Buttons/Quit"), quit, Answer(call, CallbackType::Cancel, value), AudioClipType::ButtonSoft);
}

// The "Confirm" panel carries two sets of widgets: the headline form of
// ShowConfirm and the title form of ShowConfirmLanguage; each show uses its own.
namespace {
void ShowConfirmForm(wf::GameObject* panel, bool language) {
    for (const char* path : {"Popup/Headline", "Text1", "Buttons"}) SetActiveAt(panel, path, !language);
    for (const char* path : {"Title", "Text", "ButtonConfirm", "ButtonCancel"}) SetActiveAt(panel, path, language);
}
}  // namespace

void TipsView::ShowConfirm(const std::string& title, const std::string& text, CallbackFun1 call, double value) {
    // Chosen before the panel opens, because the last show may have left the other set of widgets
    // switched on.
    ShowConfirmForm(GetTipsDic(TipsType::Confirm), false);
    ShowTwoButtons(TipsType::Confirm, title, text, std::move(call), value);
}

void TipsView::ShowConfirmLanguage(const std::string& title, const std::string& text, CallbackFun1 call, double value) {
    ShowButtonBG(call, value, true);
    wf::GameObject* panel = Open(TipsType::Confirm);
    if (!panel || !GameConfig::Instance) return;
    ShowConfirmForm(panel, true);
    const TextConfig& texts = GameConfig::Instance->m_TextConfig;
    // `value` doubles as the language number: both button labels are fetched in that language, and
    // the same number goes back to the callback.
    const int language = static_cast<int>(value);
    SetTextAt(panel, "Title", title);
    SetTextAt(panel, "Text", text);
    SetTextAt(panel, "ButtonConfirm/Text", texts.GetTextLanguage(TextType::QueDing, language));
    SetTextAt(panel, "ButtonCancel/Text", texts.GetTextLanguage(TextType::WoZaiXiangXiang, language));
    WireButton(panel->Find("ButtonConfirm"), TextType::Empty, Answer(call, CallbackType::Confirm, value),
               AudioClipType::ButtonClick);
    WireButton(panel->Find("ButtonCancel"), TextType::Empty, Answer(call, CallbackType::Cancel, value),
               AudioClipType::ButtonSoft);
}

void TipsView::ShowConfirmAD(const std::string& title, const std::string& text, const std::string& buttonText1,
                             const std::string& buttonText2, CallbackFun1 call, double value) {
    ShowTwoButtons(TipsType::ConfirmAD, title, text, std::move(call), value);
    // ShowTwoButtons returns nothing, so the panel is fetched again to add the labels it left out.
    wf::GameObject* panel = GetTipsDic(TipsType::ConfirmAD);
    SetTextAt(panel, "Buttons/Play/Reward/Text", buttonText1);
    SetTextAt(panel, "Buttons/Quit/Text", buttonText2);
}

void TipsView::ShowConfirmCoin(const std::string& title, const std::string& text, double potion, CallbackFun1 call,
                               double value) {
    ShowTwoButtons(TipsType::ConfirmCoin, title, text, std::move(call), value);
    // The label drops any fraction, so 30.9 is shown as "30". `potion` is used for display only;
    // the callback gets `value`.
    SetTextAt(GetTipsDic(TipsType::ConfirmCoin), "Buttons/Play/Reward/Text", std::to_string(static_cast<int>(potion)));
}

// A notice without a callback: the backdrop does not react, and the single button just closes the
// layer.
void TipsView::ShowConfirmInformation(const std::string& title, const std::string& text) {
    ShowButtonBG(nullptr, 0, false);
    wf::GameObject* panel = Open(TipsType::ConfirmInformation);
    if (!panel) return;
    SetTextAt(panel, "Popup/Headline/Text", title);
    SetTextAt(panel, "Text1", text);
    WireButton(
        panel->Find("Buttons/Play"), TextType::QueDing, [this] { Close(); }, AudioClipType::ButtonClick);
}
