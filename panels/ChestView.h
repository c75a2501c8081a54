// ChestView: the chests, a system panel. Seven slots: 0-2 free chests that
// open again a while after each opening, 3-6 rolled chests paid in gold or
// magic bottles, rolled anew after each opening and by a watched video a
// limited number of times a day. Below them the daily video gift.
//
// A bottle purchase completes in the server's reply. One purchase waits at a
// time: while it does, another bottle purchase and the video re-roll (which
// would replace the slot being paid for) are refused with a toast before
// anything is spent or shown. The wait starts only once the request is sent
// and ends with its reply, success or failure.
//
// Template (m_Prefab): "View" with "Popup/Headline/Text" and the scrolled
// "Scroll View/Viewport/Content" holding "Chest0/List" (slots
// "Image_GemCard0" to "Image_GemCard2"), "Chest1/List" (slots
// "Image_GemCard3" to "Image_GemCard6"), the re-roll button "Chest1/Button"
// and the gift block "Philanthropist". A slot is a button with "Text",
// "Reward/Text", "Reward/Image", "Image_ItemIcon", "Image_Vfx" and "Fx_Twinkle_UI".
#pragma once

#include <optional>
#include <string>

#include "engine/OrderedMap.h"
#include "panels/ADGift.h"
#include "panels/ChestRolls.h"
#include "panels/SystemView.h"

class ChestView : public SystemView {
public:
    std::string m_Prefab;
    static void Fields(wf::FieldList<ChestView>& f);

    wf::Handle<wf::GameObject> m_Chest0List;
    wf::Handle<wf::GameObject> m_Chest1List;
    wf::OrderedMap<int, wf::Handle<wf::GameObject>> m_Dic;
    ADGift m_Gift{30, 15, "获得"};
    float UpdateTimer = 0;
    // The chest and slot of the bottle purchase waiting for its reply.
    std::optional<ChestData> m_TmpChestData;
    int m_TmpIdx = -1;
    RewardData m_TmpRewardData;
    // The dice; tests script them.
    RandomDraw m_Random = ChestRolls::GameRandom();

    // Draws slot idx (rolling it first when empty).
    void SetUI(int idx);
    void SetChestItem(wf::GameObject* go, int f);
    // Rolls a new chest into slot idx and draws it.
    void GetChest(int idx);
    void ButtonOpenChest(int idx);
    // Pays out one chest and shows the reward popup.
    RewardData GetReward(const ChestData& data);
    void CallbackButtonPlay(bool ret, const std::string& str, int magicBottle);
    // The reward popup's answer; nothing to do.
    void CallBaskButtonChest(CallbackType, double) {}
    void ButtonRefresh();
    void CallbackButtonRefresh(CallbackType type);
    bool PurchasePending() const { return m_TmpChestData.has_value(); }

protected:
    void Awake() override;
    void Update() override;
    void Refresh() override;

private:
    enum class ChestDrop { FreeChestOpened, ChestReward };
    void CheckSeasonDrops(ChestDrop moment);
    void WriteRefreshCount();
};
