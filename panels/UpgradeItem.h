// UpgradeItem: one row of the recipe shop: the recipe's icon, name, stratum
// label (once the player has reached it), description and a buy button with
// the price, orange and enabled while the gold covers it, grey and disabled
// otherwise. It redraws once per game second. A row whose recipe is no longer
// in state U asks the shop to drop the entry and offers nothing meanwhile.
//
// Template children: "ButtonTr" with "TextBuyCoin"; "IconBg/ItemIcon"; "Name";
// "Label2" with "Label2Image" (holding "Label2Text") and "Label2Text2"; "Desc".
#pragma once

#include "engine/Handle.h"
#include "panels/ListRow.h"

class UpgradeItem : public ShopRow {
public:
    wf::Handle<wf::GameObject> Name, ItemIcon, Label2, Label2Text, Label2Text2, Label2Image, Desc,
        TextBuyCoin;

    void updateItem() override;
    // The buy button: ButtonBuyOne while the row is bound.
    void onClick() override;
    void ButtonBuyOne();
    // Buys the row's recipe; true when it was bought.
    bool ButtonBuy();

protected:
    int SourceCount() const override;
    void Awake() override;
};
