// BuffsView: the recipe shop, a system panel. It lists every unlocked recipe
// that is not bought yet (Special ones never), cheapest first with a stable
// order among equal prices, one UpgradeItem row each on a recycling list. A
// press buys one recipe; with rebirth node 7038 (bought when the panel woke) a
// button buys them all. Prices follow the effect table: on
// "BuffTotalPriceChange" every entry is re-priced and the list re-sorted.
//
// Recipes come in through AddBuffs, which BuffData::SetState calls through
// the view port whenever a recipe turns U. An entry whose recipe left U
// another way (bought by a festival, locked again) is dropped when its row
// next redraws, and buy-all skips and drops such entries, so no button offers
// a recipe that cannot be bought.
//
// Template (m_Prefab): "View" with "Popup/Headline/Text", the count "Num",
// "Button" (opens the recipe catalogue), "ButtonBuy" (buy all, with "Text")
// and the list "Vertical Scroll View", whose row template holds an UpgradeItem.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tools/ContentItem.h"
#include "engine/EventBus.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "panels/SystemView.h"

namespace wf {
class ScrollList;
}

class BuffsView : public SystemView {
public:
    std::string m_Prefab;
    static void Fields(wf::FieldList<BuffsView>& f);

    // Entries in display order (cheapest first), keyed by recipe id.
    wf::OrderedMap<int, ContentItem> m_ContentDic;
    wf::OrderedMap<int, ContentItem> m_ContentDicTmp;
    wf::Handle<wf::ScrollList> m_ScrollView;

    // Lists a recipe in state U that is not listed yet at its floored price;
    // anything else logs "id:" + id.
    void AddBuffs(int buffID);
    // The newest shop that has woken and is still there; nullptr without one.
    static BuffsView* CurrentShop();
    // "Num": bought recipes of all.
    void SetNum();
    void ButtonBuyAll();
    wf::OrderedMap<int, ContentItem>& GetContentDic() { return m_ContentDic; }
    // The entry at display position idx; nullptr with "idx:" + idx outside the list.
    ContentItem* GetContentItem(int idx);
    // Removes the entry at idx (when there is one), then re-sorts and recounts.
    void DelContentItem(int idx);
    // Re-sorts the entries by BuyCoin, equal prices keeping their order.
    void SetSiblingIndex();
    void ButtonShow();
    void OnGameEvent(std::string_view name);
    // A row found its recipe out of U: the entry goes at the panel's next frame
    // (not while the list is binding its rows).
    void DropStale(int buffID);

protected:
    void Awake() override;
    // Shows the recipe button's dot for the recipes listed at the wake, once
    // the bottom bar has registered its buttons (in its own wake).
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Refresh() override;

private:
    // Hands the entry count to the list.
    void SetCount();

    wf::Subscription m_Listening;
    std::vector<int> m_Stale;
    bool m_DotAtStart = false;
};
