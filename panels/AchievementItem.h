// AchievementItem: one row of the achievement panel, for one achievement group:
// the group's first unclaimed achievement with its progress bar and reward, and
// a claim button (teal and enabled once the target is reached). A group whose
// achievements are all claimed shows its last one, full and captioned "MAX".
// The row redraws once per game second.
//
// A claim goes through the catalogue's ClaimReward: gold is paid and the rung
// marked claimed at once; magic bottles only when the server confirms, and
// until then the rung cannot be claimed again. A failed answer leaves the rung
// claimable and shows an error toast.
//
// Template children: "ButtonTr" (with "Text"), "Name", "ItemIcon", "Desc1",
// "Desc2" and the bar "Bar".
#pragma once

#include "core/state/GameEnums.h"
#include "engine/Handle.h"
#include "panels/ListRow.h"

class AchievementItem : public ShopRow {
public:
    wf::Handle<wf::GameObject> Name, ItemIcon, Desc1, Desc2, Bar;

    void updateItem() override;
    // The position in its group of the first achievement not claimed; -1 when all are.
    int GetBuy() const;
    void onClick() override;
    // Claims the first reached, unclaimed achievement of `type`, if any.
    void AchievementsButton(UnlockType type);

protected:
    int SourceCount() const override;
    TextType ButtonLabel() const override { return TextType::Config79; }
    void Awake() override;
};
