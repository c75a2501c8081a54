/*
 * Builds a tree of nodes the player can buy and runs a rebirth over it in steps: Select for
 * browsing, FormalStart for buying, FormalEnd for the reset. Build runs once, on the first enable,
 * and clones a node into each anchor; UpdateInherits repaints the nodes from the player's data,
 * and ButtonItem fills the detail area and marks the chosen node. ButtonStart and ButtonEnd ask
 * for confirmation, and FunStart and FunEnd change the state when the answer arrives. During
 * FormalStart, hiding or showing the panel leaves the state alone.
 */
#include "panels/InheritsView.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsLine.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/FullView.h"
#include "panels/ContentPan.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

// Root node of the tree: it has its own template and a larger marker, gets no lines, and must be
// bought before the rebirth can end.
constexpr int kRoot = 7001;
// The object at `path` under `root` as a handle (empty when missing).
wf::Handle<wf::GameObject> HandleAt(wf::GameObject* root, const std::string& path) {
    return wf::Handle<wf::GameObject>(root ? root->Find(path) : nullptr);
}

void SetOwnText(wf::GameObject* object, const std::string& value) {
    if (wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr) text->SetText(value);
}

const InheritInfo* Row(int id) {
    return GameConfig::Instance ? GameConfig::Instance->m_InheritsConfig.GetInheritInfosByID(id) : nullptr;
}

std::string Text(TextType type) { return PanelText(type); }
template <typename... A>
std::string Text(TextType type, A... args) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type, args...) : std::string();
}

const char* StateKey(InfoState state) {
    switch (state) {
        case InfoState::N: return "NotUnlocked";
        case InfoState::U: return "Unlocked";
        case InfoState::NB: return "UnlockedNotBuy";
        case InfoState::B: return "Buy";
        default: return nullptr;
    }
}

}  // namespace

void InheritsView::Awake() {
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
}

void InheritsView::OnEnable() {
    // A rebirth under way survives anything that hides and shows the frame.
    if (m_InheritsViewState == InheritsViewState::FormalStart) return;
    // Set before Build, which reads the state through UpdateInherits and ButtonItem; with Empty
    // the start button would get no handler.
    m_InheritsViewState = InheritsViewState::Select;
    if (!m_Built) Build();
}

void InheritsView::OnDisable() {
    if (m_InheritsViewState == InheritsViewState::FormalStart) return;
    m_InheritsViewState = InheritsViewState::Empty;
}

// Anchors are children of Obj named by the node id, such as "7001"; the result is null when there
// is none.
wf::GameObject* InheritsView::Anchor(int id) const {
    return m_Obj ? m_Obj->Find(std::to_string(id)) : nullptr;
}

void InheritsView::Build() {
    // Set first, so a build that stops at the check below is not repeated on the next enable.
    m_Built = true;
    wf::GameObject* view = Owner().Find("View");
    m_View = view;
    const std::string content = "ScrollViewConversation/Viewport/Content/Image/";
    m_Item = HandleAt(view, content + "Item");
    m_ItemMain = HandleAt(view, content + "ItemMain");
    m_Line = HandleAt(view, content + "Line");
    m_ButtonItemClick = HandleAt(view, content + "ButtonItemClick");
    m_Obj = HandleAt(view, content + "Obj");
    m_InfomationImage = HandleAt(view, "Infomation/Image");
    m_InfomationNameImage = HandleAt(view, "Infomation/Name/Image");
    m_InfomationNameText = HandleAt(view, "Infomation/Name/Text");
    m_InfomationCoinText = HandleAt(view, "Infomation/Coin/Reward/Text");
    m_InfomationDesc = HandleAt(view, "Infomation/Desc");
    m_ButtonStart = HandleAt(view, "ButtonStart");
    m_ButtonX = HandleAt(view, "ButtonX");
    SetPanelIcon(m_InfomationImage.Get(), "tag_already_have");
    // Wired before the check below, so the panel can be closed even if the tree cannot be built.
    ToolsManager::OnClickAddListener(m_ButtonX.Get(), TextType::Empty, [this] { Close(); }, AudioClipType::ButtonClick);

    UserControl* control = UserControl::Instance;
    wf::Engine* engine = GetEngine();
    // The line template is not required here: without it the nodes are built unconnected.
    if (!control || !control->m_SData || !engine || !m_Obj || !m_Item || !m_ItemMain) {
        wf::Log::Error("InheritsView: the tree's templates or the player state are missing");
        return;
    }
    // The player's data decides which nodes exist; an id without a config row is skipped silently,
    // one without an anchor is logged.
    for (auto& [id, data] : control->GetInheritDatas()) {
        const InheritInfo* info = Row(id);
        wf::GameObject* anchor = Anchor(id);
        if (!info) continue;
        if (!anchor) {
            wf::Log::Error(std::to_string(id));
            continue;
        }
        // The anchor marks a place; its own picture is switched off so that the clone is what
        // shows.
        if (auto* own = anchor->GetComponent<wf::Image>()) own->SetEnabled(false);
        wf::GameObject* item = engine->Instantiate(id == kRoot ? *m_ItemMain.Get() : *m_Item.Get(), anchor);
        // Other code relies on this name: SwitchIconBG and ButtonItem find the clone's parts under
        // "Item/".
        item->SetName("Item");
        SetPanelSprite(item->Find("Icon"), info->Icon);
        const int nodeId = id;
        ToolsManager::OnClickAddListener(item->Find("BG1"), [this](int v) { ButtonItem(v); }, nodeId,
                                         AudioClipType::ButtonClick);
        if (id != kRoot && m_Line) {
            // A need of 0 draws nothing: needs of 7001 and 0 give one line, to the root.
            for (int need : info->NeedID) {
                // A prerequisite without an anchor gets no line.
                if (wf::GameObject* other = need != 0 ? Anchor(need) : nullptr) {
                    ToolsLine::CreateLine(anchor, other, m_Line.Get(), m_Obj.Get());
                }
            }
        }
        item->SetActive(true);
    }
    // Needs the clones in place, since it paints the parts under each anchor.
    UpdateInherits();
    ButtonItem(kRoot);
    // The tree opens on its root.
    wf::GameObject* viewport = view ? view->Find("ScrollViewConversation/Viewport") : nullptr;
    ContentPan* pan = viewport ? viewport->GetComponent<ContentPan>() : nullptr;
    if (pan && Anchor(kRoot)) pan->Focus(*Anchor(kRoot));
}

// Splits the saved state U by the coins in hand: at a price of 50, 60 coins give U and 40 give NB.
// B stays B at any balance, and other states show as N. The result is for display and is not
// saved.
InfoState InheritsView::DisplayState(InfoState saved, double buyCoin) {
    UserControl* control = UserControl::Instance;
    const double coins = control && control->m_SData ? control->m_SData->MagicCoinCurrent : 0;
    switch (saved) {
        case InfoState::U: return coins >= buyCoin ? InfoState::U : InfoState::NB;
        case InfoState::B: return InfoState::B;
        default: return InfoState::N;
    }
}

void InheritsView::UpdateInherits() {
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return;
    SavedData& player = *control->m_SData;
    if (!m_MagicCoin) {
        m_MagicLevel = HandleAt(&Owner(), "View/BaseBar/MagicLevel");
        m_MagicCoin = HandleAt(&Owner(), "View/ButtonStart/MagicCoin/Reward/Text");
    }
    const bool select = m_InheritsViewState == InheritsViewState::Select;
    // In the other states the texts and the button keep what they had.
    if (select || m_InheritsViewState == InheritsViewState::FormalStart) {
        SetTextAt(m_View.Get(), "Desc/Text", Text(select ? TextType::Text41 : TextType::Text42));
        // With MagicArrayNum at 3, browsing shows 4 and a started rebirth shows 5.
        SetOwnText(m_MagicLevel.Get(), select ? Text(TextType::Config70, player.MagicArrayNum + 1)
                                                 : Text(TextType::Config71, player.MagicArrayNum + 2));
        // One button serves both steps: it starts the rebirth while browsing and ends it once
        // started.
        if (select) {
            ToolsManager::OnClickAddListener(m_ButtonStart.Get(), TextType::Text6, [this] { ButtonStart(); },
                                             AudioClipType::ButtonClick);
        } else {
            ToolsManager::OnClickAddListener(m_ButtonStart.Get(), TextType::Text5, [this] { ButtonEnd(); },
                                             AudioClipType::ButtonClick);
        }
        ToolsUI::SetButtonInteractable(m_ButtonStart.Get(), true);
    }
    SetOwnText(m_MagicCoin.Get(),
              Text(TextType::WPText104, ToolsManager::NumFormat(player.MagicCoinCurrent)) +
                  Text(TextType::WPText105, control->GetInheritDatasUlockCount(),
                       static_cast<int>(control->GetInheritDatas().size())));
    for (auto& [id, data] : control->GetInheritDatas()) {
        wf::GameObject* anchor = Anchor(id);
        const InheritInfo* info = Row(id);
        if (!anchor) {
            wf::Log::Error(std::to_string(id));
            continue;
        }
        anchor->SetActive(true);
        // Worked out anew on each call, so a change in coins needs another UpdateInherits to show.
        if (info) SwitchIconBG(anchor, DisplayState(data.S, info->BuyCoin));
    }
}

void InheritsView::SwitchIconBG(wf::GameObject* idItem, InfoState state) {
    wf::GameObject* bg = idItem ? idItem->Find("Item/BG1") : nullptr;
    wf::GameObject* icon = idItem ? idItem->Find("Item/Icon") : nullptr;
    // Starts from hidden and inert, so a state without a key ends that way.
    if (icon) icon->SetActive(false);
    ToolsUI::SetButtonInteractable(bg, false);
    const char* key = StateKey(state);
    if (!key) return;
    if (icon) icon->SetActive(true);
    // Locked nodes stay clickable too, so their details can be read.
    ToolsUI::SetButtonInteractable(bg, true);
    SetPanelIcon(bg, key);
    // Locked nodes read as faded beside the ones the player can reach.
    if (wf::Image* picture = icon ? icon->GetComponent<wf::Image>() : nullptr) {
        picture->color = state == InfoState::N ? wf::Color{0.5f, 0.46f, 0.6f, 1} : wf::Color{1, 1, 1, 1};
    }
}

void InheritsView::ButtonItem(int id) {
    const InheritInfo* info = Row(id);
    if (!info) return;
    wf::GameObject* anchor = Anchor(id);
    if (!anchor) {
        wf::Log::Error(std::to_string(id));
        return;
    }
    // One marker exists at a time: the old one goes before the new selection is built.
    if (wf::GameObject* old = m_ButtonItemObj.Get()) wf::Destroy(old);
    m_ButtonItemObj = wf::Handle<wf::GameObject>();
    if (m_InfomationImage) m_InfomationImage->SetActive(false);

    SetPanelSprite(m_InfomationNameImage.Get(), info->Icon);
    SetOwnText(m_InfomationNameText.Get(), info->GetName());
    SetOwnText(m_InfomationCoinText.Get(), "X" + ToolsManager::NumFormat(info->BuyCoin));
    SetOwnText(m_InfomationDesc.Get(), info->GetDesc());

    wf::Engine* engine = GetEngine();
    wf::GameObject* holder = anchor->Find("Item/Click");
    // The details are already filled in by now, so a missing holder or template costs the marker
    // alone.
    if (!engine || !holder || !m_ButtonItemClick) return;
    wf::GameObject* marker = engine->Instantiate(*m_ButtonItemClick.Get(), holder);
    marker->SetActive(true);
    const float size = id == kRoot ? 200 : 145;
    marker->Transform().sizeDelta = {size, size};
    m_ButtonItemObj = marker;

    UserControl* control = UserControl::Instance;
    const InheritData* data = control ? control->GetInheritDatasByID(id) : nullptr;
    const InfoState saved = data ? data->S : InfoState::N;
    const double coins = control && control->m_SData ? control->m_SData->MagicCoinCurrent : 0;
    wf::GameObject* badge = marker->Find("Icon");
    wf::GameObject* buy = marker->Find("Image");
    auto show = [&](const char* key) {
        if (!badge) return;
        if (key) SetPanelIcon(badge, key);
        else SetPanelSprite(badge, "");
        badge->SetActive(key != nullptr);
    };
    // Hidden by default; the affordable case is the one that turns it on again.
    if (buy) buy->SetActive(false);
    // The same comparison as in DisplayState, so the badge and the node agree on what the player
    // can afford.
    if (saved == InfoState::U && coins >= info->BuyCoin) {
        show("Unlocked");
        // While browsing, the badge shows but the marker gets no buy handler; that waits for
        // FormalStart.
        if (m_InheritsViewState == InheritsViewState::Select) return;
        if (buy) buy->SetActive(true);
        ToolsManager::OnClickAddListener(marker, [this](int v) { ButtonBuy(v); }, id, AudioClipType::ButtonClick);
    } else if (saved == InfoState::U) {
        show("UnlockedNotBuy");
    } else if (saved == InfoState::B) {
        show(nullptr);
        if (m_InfomationImage) m_InfomationImage->SetActive(true);
    } else {
        show("NotUnlocked");
    }
}

void InheritsView::ButtonBuy(int id) {
    UserControl* control = UserControl::Instance;
    InheritData* data = control ? control->GetInheritDatasByID(id) : nullptr;
    if (!data) return;
    // Checked again at the click, because the state may have changed since the marker was built.
    if (data->S != InfoState::U) {
        wf::Log::Error("Inherit id:" + std::to_string(id) + ",state:" + NameOf(data->S));
        return;
    }
    if (m_InheritsViewState == InheritsViewState::Select) {
        if (auto* tips = UIControl::Find<TipsView>(ViewType::TipsView)) {
            tips->ShowInformation(TextType::ConfigText1, Text(TextType::ConfigText2), 2);
        }
        return;
    }
    if (control->BuyInherit(id)) {
        // The whole tree is repainted, as the look of an unlocked node depends on the coins left;
        // ButtonItem then rebuilds the marker for the new state.
        UpdateInherits();
        ButtonItem(id);
    }
}

void InheritsView::ButtonStart() {
    TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView);
    if (!tips) return;
    // The answer may come after this panel is gone, so the callback holds a handle and checks it.
    wf::Handle<wf::Component> self = GetHandle();
    tips->ShowSeeDesc([self](CallbackType type, double value) {
        if (auto* view = static_cast<InheritsView*>(self.Get())) view->FunStart(type, value);
    });
}

void InheritsView::FunStart(CallbackType type, double /*value*/) {
    // Only a browsing panel starts: a second answer must not credit the round twice.
    if (type != CallbackType::Confirm || m_InheritsViewState != InheritsViewState::Select) return;
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return;
    // Changed before the repaint, which picks the button's handler and the texts from it.
    m_InheritsViewState = InheritsViewState::FormalStart;
    control->SetGameState(GameState::StopGame);
    // Credits both totals: a round of 30 turns 10 current and 100 history into 40 and 130. Done
    // before UpdateInherits so that nodes are judged by the new balance.
    const double round = control->GetCoins(CoinType::MagicCoinRound);
    control->m_SData->MagicCoinCurrent += round;
    control->m_SData->MagicCoinHistory += round;
    UpdateInherits();
    // Rebuilds the root's marker, which can now carry the buy handler.
    ButtonItem(kRoot);
    if (m_ButtonX) m_ButtonX->SetActive(false);
}

void InheritsView::ButtonEnd() {
    UserControl* control = UserControl::Instance;
    TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView);
    if (!control || !tips) return;
    if (control->CheckInheritBuy(kRoot)) {
        wf::Handle<wf::Component> self = GetHandle();
        tips->ShowConfirm2(Text(TextType::InheritsTitle1), Text(TextType::QueDing), Text(TextType::WoZaiXiangXiang), 0,
                           [self](CallbackType type, double value) {
                               if (auto* view = static_cast<InheritsView*>(self.Get())) view->FunEnd(type, value);
                           },
                           0);
        return;
    }
    const InheritInfo* root = Row(kRoot);
    tips->ShowInformation(TextType::InformationErrorTitle, "此次转升您至少要解锁：" + (root ? root->GetName() : ""), 2);
}

void InheritsView::FunEnd(CallbackType type, double /*value*/) {
    if (type != CallbackType::Confirm || m_InheritsViewState != InheritsViewState::FormalStart) return;
    // Tested before the state changes, so a missing config leaves the rebirth in FormalStart and
    // it can be confirmed again.
    if (!GameConfig::Instance) return;
    // The state first: the reset reloads the main scene, which may take this
    // panel away before the call returns.
    m_InheritsViewState = InheritsViewState::FormalEnd;
    GameConfig::Instance->m_InheritsConfig.StartInherit();
}

void InheritsView::Close() {
    if (m_InheritsViewState == InheritsViewState::FormalStart) return;
    // Goes through the frame, so the shared background is hidden with the panel.
    if (auto* frame = UIControl::Find<FullView>(ViewType::FullView)) frame->Close();
}
