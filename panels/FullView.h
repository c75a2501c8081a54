// FullView: the full-screen frame. It shows one full-screen panel at a time
// (the rebirth tree, the two catalogue lists, the tutorial-end letter) over
// its window background.
#pragma once

#include <cstdint>
#include <string>

#include "core/state/EnumNames.h"
#include "core/state/ViewType.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class FullView : public wf::Component {
public:
    // The panel template the frame fills itself from when it wakes ("" for none).
    std::string m_Prefab;
    static void Fields(wf::FieldList<FullView>& f) { f.Add("m_Prefab", &FullView::m_Prefab); }

    // The registered panels (children of the same names), in registration order.
    wf::OrderedMap<FullViewType, wf::Handle<wf::GameObject>> m_FullViewDic;

    // Hides the others, shows the background and the panel of `type`; with
    // `flag` the mini-game host closes first. Nothing for a type not registered.
    void ShowView(FullViewType type, bool flag);
    // Hides every registered panel, the background included.
    void Close();
    // True while a rebirth is under way in the tree panel: until it ends the
    // frame keeps the tree shown and refuses both ShowView and Close.
    bool IsHeld() const;

protected:
    void Awake() override;
    void Start() override;
};
