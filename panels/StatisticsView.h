// StatisticsView: the statistics, a system panel: the player's lifetime
// figures (rewritten once a game second while shown) and one card per
// attacker with its combat values and six equipment slots (redrawn when the
// panel opens or closes and after the equipment dialog). A slot's red dot
// says its fragments pay for its next level. Tapping an unlocked attacker's
// card or slot opens its equipment dialog.
//
// Template (m_Prefab): "View" with "Button" (to the cards), "Popup/Headline/Text"
// and "Scroll View/Viewport/Content" holding "DarkArtsSum" ("Att/Text", "Text",
// "List/Name", "List/Text0" to "List/Text14") and the cards "DarkArts0" to
// "DarkArts6" ("Button", "LV", "Image_Mask", "Text/Name", "Text/Text1" to
// "Text/Text6" and the six slots of m_Dic, each with "Item/LV",
// "Item/Image_Icon" and "Item/AmountCircle").
#pragma once

#include <string>

#include "core/state/Callbacks.h"
#include "engine/Math.h"
#include "engine/OrderedMap.h"
#include "panels/SystemView.h"

class StatisticsView : public SystemView {
public:
    std::string m_Prefab;
    static void Fields(wf::FieldList<StatisticsView>& f);

    wf::Handle<wf::GameObject> m_Content;
    float UpdateTimer = 0;
    // Slot index -> the slot's child name on a card.
    wf::OrderedMap<int, std::string> m_Dic;
    // The soft edge of a card's picture: unlocked, locked.
    wf::Vec2 m_Vector2Int1{180, 180};
    wf::Vec2 m_Vector2Int2{600, 600};

    // Redraws the total attack and the attacker cards; the arguments are
    // ignored (it is also the equipment dialog's answer).
    void SetUI(CallbackType type = CallbackType::Empty, double value = 0);
    // Scrolls the content to the attacker cards.
    void ButtonHero();
    void ButtonEquipment(int id);
    // The lifetime figures and the red dots.
    void RefreshLines();

protected:
    void Awake() override;
    void Update() override;
    void Refresh() override { SetUI(); }
};
