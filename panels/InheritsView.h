// InheritsView: the rebirth tree inside the full-screen frame, and the rebirth
// itself. While a round is played the tree is for browsing: any node can be
// selected, nothing bought. Starting a rebirth stops the game and credits the
// round's magic coins; then nodes are bought with magic coins, and the rebirth
// ends, once the root 7001 is bought, by resetting the round and reloading the
// main scene. From the start until that reload the panel holds the screen:
// it cannot be closed and the frame shows no other panel.
//
// The tree is built the first time the panel shows in a main scene: a node
// (a copy of the node template) under each anchor of "Obj" (named by the
// node's id and placed in the template), and a line to each prerequisite.
#pragma once

#include <string>

#include "core/state/Callbacks.h"
#include "core/state/EnumNames.h"
#include "core/state/GameEnums.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

enum class InheritsViewState : int32_t {
    Empty = 0,        // hidden
    Select = 1,       // browsing
    FormalStart = 2,  // rebirth under way: game stopped, nodes buyable, closing refused
    FormalEnd = 3,    // rebirth confirmed; the scene reloads
};

template <>
struct EnumNames<InheritsViewState> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Empty"}, {1, "Select"}, {2, "FormalStart"}, {3, "FormalEnd"}};
};

class InheritsView : public wf::Component {
public:
    // The panel template the panel fills itself from when it wakes ("" for none).
    std::string m_Prefab;
    static void Fields(wf::FieldList<InheritsView>& f) { f.Add("m_Prefab", &InheritsView::m_Prefab); }

    InheritsViewState m_InheritsViewState = InheritsViewState::Empty;

    wf::Handle<wf::GameObject> m_View;
    wf::Handle<wf::GameObject> m_Item, m_ItemMain, m_Line, m_ButtonItemClick;
    wf::Handle<wf::GameObject> m_Obj;
    wf::Handle<wf::GameObject> m_ButtonItemObj;
    wf::Handle<wf::GameObject> m_InfomationImage, m_InfomationNameImage, m_InfomationNameText,
        m_InfomationCoinText, m_InfomationDesc;
    wf::Handle<wf::GameObject> m_ButtonStart, m_ButtonX;
    wf::Handle<wf::GameObject> m_MagicLevel, m_MagicCoin;

    // Refreshes the texts, the start button and every node's display state.
    void UpdateInherits();
    // Selects node `id` (each node's button calls it).
    void ButtonItem(int id);
    // Buys node `id` (the selection marker of a buyable node calls it).
    void ButtonBuy(int id);
    // Asks to start a rebirth; FunStart is the dialog's answer.
    void ButtonStart();
    void FunStart(CallbackType type, double value);
    // Asks to finish the rebirth; FunEnd is the dialog's answer.
    void ButtonEnd();
    void FunEnd(CallbackType type, double value);
    // The close button: hides the frame unless a rebirth is under way.
    void Close();
    // Paints one node (`idItem` is its anchor) in display state `state`.
    void SwitchIconBG(wf::GameObject* idItem, InfoState state);

    // True while a rebirth is under way: the frame refuses other panels and closing.
    bool IsModal() const { return m_InheritsViewState == InheritsViewState::FormalStart; }
    bool IsBuilt() const { return m_Built; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    // The node's display state from its record and the magic coins.
    static InfoState DisplayState(InfoState saved, double buyCoin);
    // The anchor of node `id` under Obj, or nullptr.
    wf::GameObject* Anchor(int id) const;

    bool m_Built = false;
};
