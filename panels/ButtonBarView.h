// ButtonBarView: the bottom button bar. Its eight buttons switch the exclusive
// panels (one shown at a time, the dialog layer closed) and carry the red dots
// ("AmountCircle") that the achievement and recipe checks set.
#pragma once

#include <string>

#include "core/state/FunType.h"
#include "core/state/ViewType.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class ButtonBarView : public wf::Component {
public:
    // The panel template the bar fills itself from when it wakes ("" for none).
    std::string m_Prefab;
    static void Fields(wf::FieldList<ButtonBarView>& f) { f.Add("m_Prefab", &ButtonBarView::m_Prefab); }

    wf::Handle<wf::GameObject> m_View;  // "View"
    // Button path under "View" -> the panel it opens, in bar order.
    wf::OrderedMap<std::string, ViewType> m_Buttons;

    // Shows or hides the red dot of the button registered for `type`.
    void ShowRedDot(FunType type, bool flag);

protected:
    void Awake() override;
};
