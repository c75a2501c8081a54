/*
 * Keeps a price-sorted set of the recipes that can be bought now and feeds it to a recycling
 * scroll list. Awake fills m_ContentDic from the saved records, binds the rows and hands over the
 * count; later recipes enter through AddBuffs. The map's order is the display order, so a row
 * index holds only until the next sort or erase. After a change in size the list learns of it
 * through SetCount, while SetNum redraws the bought count.
 */
#include "panels/BuffsView.h"

#include <cmath>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "engine/ui/ScrollList.h"
#include "panels/ButtonBarView.h"
#include "panels/FullView.h"
#include "panels/ListRow.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

// The newest shop that has woken: the one a recipe unlocked later joins.
wf::Handle<BuffsView> g_Shop;

// Recipes that buy-all leaves for single purchase: their grants depend on the
// gold held at the moment of buying.
bool BoughtSingly(int id) { return id == 6225 || id == 6226 || id == 6518; }

void ShowRecipeDot(bool flag) {
    if (ButtonBarView* bar = UIControl::Find<ButtonBarView>(ViewType::ButtonBarView)) {
        bar->ShowRedDot(FunType::ButtonBuffs, flag);
    }
}

}  // namespace

void BuffsView::Fields(wf::FieldList<BuffsView>& f) {
    AddSystemViewFields(f);
    f.Add("m_Prefab", &BuffsView::m_Prefab);
}

void BuffsView::Awake() {
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    SystemView::Awake();
    // Registered before the view check, so CurrentShop finds this panel even when its template has
    // no view.
    g_Shop = this;
    wf::GameObject* view = m_View.Get();
    if (!view) return;
    view->SetActive(false);
    ToolsManager::OnClickAddListener(view->Find("Button"), [this] { ButtonShow(); }, AudioClipType::ButtonClick);
    SetTextAt(view, "Popup/Headline/Text", PanelText(TextType::ButtonBuffs));

    UserControl* control = UserControl::Instance;
    GameConfig* hub = GameConfig::Instance;
    if (control && control->m_SData && hub) {
        for (const auto& [id, record] : control->GetBuffDatas()) {
            if (record.GetState() != InfoState::U) continue;
            const BuffInfo* info = hub->m_BuffsConfig.GetBuffInfosByID(id);
            if (!info || info->Type == BuffType::Special) continue;
            AddBuffs(id);
            m_DotAtStart = true;
        }
    }
    wf::GameObject* list = view->Find("Vertical Scroll View");
    m_ScrollView = list ? list->GetComponent<wf::ScrollList>() : nullptr;
    ListRow::BindRows(m_ScrollView.Get());
    SetCount();

    wf::GameObject* buyAll = view->Find("ButtonBuy");
    if (buyAll) buyAll->SetActive(false);
    if (buyAll && control && control->CheckInheritBuy(7038)) {
        buyAll->SetActive(true);
        ToolsManager::OnClickAddListener(buyAll, TextType::Text4, [this] { ButtonBuyAll(); }, AudioClipType::ButtonClick);
    }
}

void BuffsView::Start() {
    if (m_DotAtStart) ShowRecipeDot(true);
}

void BuffsView::OnEnable() {
    // The handler captures this, so the subscription must not outlast the panel: m_Listening holds
    // it and OnDisable drops it. Price events that arrive while the panel is disabled do not reach
    // it.
    m_Listening = wf::EventBus::Shared().Subscribe("BuffTotalPriceChange", [this](std::string_view name) { OnGameEvent(name); });
}

void BuffsView::OnDisable() { m_Listening.Reset(); }

void BuffsView::OnDestroy() {
    // The next scene's shop may have woken before this one goes.
    if (g_Shop.Get() == this) g_Shop = {};
}

void BuffsView::Refresh() {
    SetCount();
    SetNum();
    ShowRecipeDot(false);
}

void BuffsView::SetCount() {
    if (wf::ScrollList* list = m_ScrollView.Get()) list->SetTotalCount(static_cast<int>(m_ContentDic.size()));
}

void BuffsView::SetNum() {
    UserControl* control = UserControl::Instance;
    GameConfig* hub = GameConfig::Instance;
    if (!control || !control->m_SData || !hub) return;
    SetTextAt(m_View.Get(), "Num",
              hub->m_TextConfig.GetText(TextType::WPText37, control->GetBuffDatasUlockCount(),
                                        static_cast<int>(control->GetBuffDatas().size())));
}

BuffsView* BuffsView::CurrentShop() { return g_Shop.Get(); }

void BuffsView::AddBuffs(int buffID) {
    UserControl* control = UserControl::Instance;
    const BuffData* record = control && control->m_SData ? control->GetBuffDatasByID(buffID) : nullptr;
    if (m_ContentDic.Find(buffID) || !record || record->GetState() != InfoState::U || !GameConfig::Instance) {
        wf::Log::Error("id:" + std::to_string(buffID));
        return;
    }
    // The price is stored rounded down, so 149.6 is listed as 149. The list's own count is not
    // touched here: Awake sets it after its loop, and Refresh sets it later.
    m_ContentDic.Insert(buffID, ContentItem{buffID, std::floor(GameConfig::Instance->m_BuffsConfig.GetBuyCoin(buffID)), true});
    SetSiblingIndex();
    SetNum();
}

void BuffsView::SetSiblingIndex() {
    // The map keeps insertion order, so re-sorting means emptying it and inserting again from the
    // sorted copy. Prices 500, 100, 100 for A, B, C end as B, C, A. Pointers from GetContentItem
    // do not survive this.
    m_ContentDicTmp.clear();
    ToolsManager::DictonarySort(m_ContentDic, m_ContentDicTmp);
    m_ContentDic.clear();
    for (const auto& [id, item] : m_ContentDicTmp) m_ContentDic.Insert(id, item);
}

ContentItem* BuffsView::GetContentItem(int idx) {
    if (idx < 0 || idx >= static_cast<int>(m_ContentDic.size())) {
        wf::Log::Error("idx:" + std::to_string(idx));
        return nullptr;
    }
    return &m_ContentDic.ValueAt(static_cast<size_t>(idx));
}

void BuffsView::DelContentItem(int idx) {
    if (idx >= 0 && idx < static_cast<int>(m_ContentDic.size())) m_ContentDic.Erase(m_ContentDic.KeyAt(static_cast<size_t>(idx)));
    SetSiblingIndex();
    SetCount();
    SetNum();
}

void BuffsView::ButtonBuyAll() {
    UserControl* control = UserControl::Instance;
    GameConfig* hub = GameConfig::Instance;
    if (!control || !control->m_SData || !hub) return;
    // The ids are copied first because the purchase loop erases from m_ContentDic, and a price
    // event would clear and refill it; either would break a loop running over the map itself.
    std::vector<int> ids;
    for (const auto& [id, item] : m_ContentDic) {
        if (!BoughtSingly(id)) ids.push_back(id);
    }
    for (int id : ids) {
        const BuffData* record = control->GetBuffDatasByID(id);
        if (!record || record->GetState() != InfoState::U) {
            m_ContentDic.Erase(id);  // left U another way: nothing to buy
            continue;
        }
        if (control->BuyBuff(id, true)) {
            m_ContentDic.Erase(id);
            continue;
        }
        // Only running out of gold ends the purchase; another refusal keeps the entry.
        if (control->GetCoins(CoinType::GoldenCoin) < hub->m_BuffsConfig.GetBuyCoin(id)) break;
    }
    // The event and the production update run once per press, after the loop, even when nothing
    // was bought.
    wf::EventBus::Shared().Publish("BuffsStateBuy");
    control->CalcBuildingsProduce();
    SetCount();
}

void BuffsView::ButtonShow() {
    if (FullView* full = UIControl::Find<FullView>(ViewType::FullView)) full->ShowView(FullViewType::ShowBuffsView, true);
}

void BuffsView::OnGameEvent(std::string_view name) {
    if (name != "BuffTotalPriceChange" || !GameConfig::Instance) return;
    for (auto& [id, item] : m_ContentDic) item.BuyCoin = GameConfig::Instance->m_BuffsConfig.GetBuyCoin(id);
    // Sorting waits until the loop is done, since it rebuilds the map that the loop walks.
    SetSiblingIndex();
}

void BuffsView::DropStale(int buffID) { m_Stale.push_back(buffID); }

void BuffsView::Update() {
    if (m_Stale.empty()) return;
    // The ids are moved out before the list is touched: a row that redraws during SetCount may
    // call DropStale again, and its id then waits for the next frame. The clear makes sure that
    // the moved-from vector is empty.
    const std::vector<int> stale = std::move(m_Stale);
    m_Stale.clear();
    for (int id : stale) m_ContentDic.Erase(id);
    SetCount();
    SetNum();
}
