// BuildingItem: one row of the building shop. It shows the building's icon
// (its button opens the quality dialog; not for building 1001, which has no
// quality), name, production, level bar, and a buy button naming how many
// levels a press buys, what they add and what they cost. It redraws once per
// game second and right after a purchase.
//
// Template children: "ButtonTr" (the buy button) with "TextNum",
// "TextTimeProduce" and "TextBuyCoin"; "ItemIconButtonTr" with
// "ItemIconImage" and "ItemIconQuality/ItemIconQualityText"; "Name",
// "TimeProduce" and the bar "ItemIconBar".
#pragma once

#include "core/state/Callbacks.h"
#include "engine/Handle.h"
#include "panels/ListRow.h"

class BuildingItem : public ShopRow {
public:
    wf::Handle<wf::GameObject> TextNum, TextTimeProduce, TextBuyCoin, ItemIconButtonTr, ItemIconImage,
        Name, ItemIconQuality, ItemIconQualityText, TimeProduce, ItemIconBar;

    void updateItem() override;
    // The buy button: ButtonBuyLevel.
    void onClick() override { ButtonBuyLevel(); }
    void ButtonBuyLevel();
    // The levels one press buys of building `id` at `level`: the amount of the
    // panel's button, as many as the gold pays for (MAX), or up to the next
    // level milestone (AI).
    int GetHotNumByNum(int id, int level) const;
    void CallbackButtonItemIcon();
    void ButtonBuyQuality(CallbackType type, double id);

    // The building of the bound row; 0 while unbound.
    int BuildingID() const;

protected:
    int SourceCount() const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
