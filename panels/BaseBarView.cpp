/*
 * Fills the currency bar and runs its news ticker. Awake loads the template, keeps handles to the
 * labels and registers the news and coin blocks with UserControl; Start then writes the opening
 * amounts and wires the tap on the coins. The public Change methods go through private Draw
 * methods, which read the balance themselves and use a given value only as the change to announce.
 * ShowNews stands apart from these and drives the typing animation and the ticker's button.
 */
#include "panels/BaseBarView.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsGlide.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/SmallGameManager.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"

namespace {
// Typing a news line takes this long.
constexpr float kNewsTyping = 5;

wf::Handle<wf::Text> TextHandle(wf::GameObject* root, const std::string& path) {
    return wf::Handle<wf::Text>(TextAt(root, path));
}
}  // namespace

void BaseBarView::Awake() {
    // Has to come before the lookups below, which search for children that the template brings in.
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    wf::GameObject* view = Owner().Find("View");
    m_View = view;
    wf::GameObject* news = view ? view->Find("News") : nullptr;
    wf::GameObject* coin = view ? view->Find("Coin") : nullptr;
    m_News = news;
    m_NewsText = TextHandle(news, "Text");
    m_MagicBook = TextHandle(coin, "GameObject/MagicBook/Text");
    m_CoinIcon1 = coin ? coin->Find("GameObject/Coins1/LifeIcon") : nullptr;
    m_CoinText1 = TextHandle(coin, "GameObject/Coins1/Text");
    m_CoinText2 = TextHandle(coin, "GameObject/Coins2/Text");
    m_CoinText3 = TextHandle(coin, "GameObject/Coins3/Text");
    m_CoinText4 = TextHandle(coin, "GameObject/Coins4/Text");
    if (UserControl* control = UserControl::Instance) {
        if (news) control->InitFunDic(FunType::ButtonNews, news, true);
        if (coin) control->InitFunDic(FunType::ButtonMagicBook, coin, true);
    }
}

void BaseBarView::Start() {
    UserControl* control = UserControl::Instance;
    if (m_MagicBook.Get() && control && control->m_SData) {
        m_MagicBook.Get()->SetText(std::to_string(control->m_SData->MagicArrayNum + 1));
    }
    // The amounts as they stand (no change to announce).
    DrawCoin(0);
    DrawMagicBottle(0);
    DrawMagicCoinRound();
    DrawHalloweenCandy(0);
    wf::GameObject* coin = m_View.Get() ? m_View.Get()->Find("Coin") : nullptr;
    // The tap holds a handle instead of the pointer, so if the coin block is gone the animation
    // call is skipped and the game is still opened.
    wf::Handle<wf::GameObject> coinHandle = coin ? coin->GetHandle() : wf::Handle<wf::GameObject>();
    ToolsManager::OnClickAddListener(
        coin ? coin->Find("GameObject") : nullptr, TextType::Empty,
        [coinHandle] {
            if (wf::GameObject* c = coinHandle.Get()) ToolsGlide::GlideComplete(c);
            OpenSmallGame(FunType::GameMagicCoin);
        },
        AudioClipType::ButtonClick);
}

void BaseBarView::ChangeCoin(double value) {
    wf::Log::Info("ChangeCoin:" + std::to_string(value));
    DrawCoin(value);
}

void BaseBarView::ChangeMagicBottle(int value) {
    wf::Log::Info("ChangeMagicBottle:" + std::to_string(value));
    DrawMagicBottle(value);
}

void BaseBarView::ChangeHalloweenCandy(double value) { DrawHalloweenCandy(value); }

void BaseBarView::ChangeMagicCoinRound() {
    wf::Log::Info("ChangeMagicCoinRound");
    DrawMagicCoinRound();
}

// The balance is read at the moment of the call, so the caller has to book the change first: a
// gain of 50 on 200 is drawn as 250 with a change of 50.
void BaseBarView::DrawCoin(double value) {
    UserControl* control = UserControl::Instance;
    if (control && control->m_SData)
        ToolsUI::ChangeTextNum(m_CoinText1.Get(), control->GetCoins(CoinType::GoldenCoin), value);
}

// The bottles come from m_UData and not from the save, so no test of m_SData is needed here,
// unlike in the other Draw methods.
void BaseBarView::DrawMagicBottle(int value) {
    if (UserControl* control = UserControl::Instance)
        ToolsUI::ChangeTextNum(m_CoinText2.Get(), control->m_UData.MagicBottle, value);
}

void BaseBarView::DrawHalloweenCandy(double value) {
    UserControl* control = UserControl::Instance;
    if (control && control->m_SData) ToolsUI::ChangeTextNum(m_CoinText4.Get(), control->m_SData->HalloweenCandy, value);
}

void BaseBarView::DrawMagicCoinRound() {
    UserControl* control = UserControl::Instance;
    if (!m_CoinText3.Get() || !control || !control->m_SData) return;
    m_CoinText3.Get()->SetText(ToolsManager::NumFormat(control->GetCoins(CoinType::MagicCoinRound)));
}

bool BaseBarView::ShowNews(const std::string& str, int buffID) {
    wf::Text* text = m_NewsText.Get();
    wf::GameObject* news = m_News.Get();
    if (text) {
        text->SetText("");
        // The old typing has to stop before a new one starts, or both would write to the same
        // label.
        wf::Tweens::Kill(*text);
    }
    // The ticker takes no tap while a line is typing.
    ToolsManager::OnClickAddListener(
        news, TextType::Empty,
        [this, buffID] {
            if (wf::GameObject* n = m_News.Get()) ToolsGlide::GlideComplete(n);
            UserControl* control = UserControl::Instance;
            if (control && control->m_SmallGameManager) control->m_SmallGameManager->News.OnClickNews(buffID);
        },
        AudioClipType::ButtonClick);
    wf::Button* button = news ? news->GetComponent<wf::Button>() : nullptr;
    // Leaves before the button is disabled: without a label no typing would run, and nothing here
    // would enable the button again.
    if (!text) return true;
    if (button) button->SetInteractable(false);
    // The ticker may be gone by the time the typing ends, so the completion callback reaches the
    // button through a handle.
    wf::Handle<wf::Button> buttonHandle(button);
    // The duration is fixed, so longer lines type faster: 50 characters come at 10 a second, 100
    // at 20. Linear easing keeps that pace even from start to end.
    wf::Tweens::Typing(*text, str, kNewsTyping).SetEase(wf::Ease::Linear).OnComplete([buttonHandle] {
        if (wf::Button* b = buttonHandle.Get()) b->SetInteractable(true);
    });
    return true;
}
