/*
 * Keeps the grid of activity entries and its scrolling. AddActivityView clones the template for a
 * game id, wires the tap and lets ArrangeEntries sort and place all entries, which also renews the
 * content height. SetScrollOffset holds the list within that height, and both OnDrag and OnScroll
 * go through it. Awake must have found the list and the template before an entry can be added.
 */
#include "panels/ActivityView.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/tools/ToolsManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/GameConfig.h"

namespace {

constexpr float kSpacing = 10;

const SmallGameInfo* RowOf(int gameID) {
    return GameConfig::Instance ? GameConfig::Instance->m_SmallGameConfig.GetGamesByID(gameID) : nullptr;
}

void SetText(wf::GameObject* object, const std::string& text) {
    if (wf::Text* label = object ? object->GetComponent<wf::Text>() : nullptr) label->SetText(text);
}

}  // namespace

void ActivityView::Fields(wf::FieldList<ActivityView>& f) { AddSystemViewFields(f); }

void ActivityView::Awake() {
    SystemView::Awake();
    wf::GameObject* view = m_View.Get();
    if (!view) {
        wf::Log::Error("ActivityView:View");
        return;
    }
    if (wf::GameObject* list = view->Find("Scroll View/Viewport/Content")) {
        m_List = list->GetHandle();
        if (wf::GameObject* image = list->Find("Image")) {
            m_Image = image->GetHandle();
            image->SetActive(false);
        }
    }
    view->SetActive(false);
    const std::string title = GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(TextType::ButtonActivity) : "";
    SetText(view->Find("Popup/Headline/Text"), title);
}

wf::GameObject* ActivityView::AddActivityView(int gameID, CallbackFun call) {
    // For a known id the new callback is dropped. If that entry has since been destroyed its
    // handle gives null, and no new entry is made.
    if (const wf::Handle<wf::GameObject>* known = m_ALL.Find(gameID)) return known->Get();
    const SmallGameInfo* info = RowOf(gameID);
    wf::GameObject* list = m_List.Get();
    wf::GameObject* image = m_Image.Get();
    if (!info || !list || !image) return nullptr;

    wf::GameObject* entry = GetEngine()->Instantiate(*image, list);
    entry->SetName(std::to_string(gameID));
    SetText(entry->Find("Text"), info->GetName());
    if (wf::GameObject* background = entry->Find("Background")) {
        if (auto* icon = background->GetComponent<wf::Image>()) icon->SetSprite(info->Icon);
    }
    entry->SetActive(true);

    // Stored before ArrangeEntries runs, because that places only what m_ALL holds.
    m_ALL.Insert(gameID, entry->GetHandle());
    ToolsManager::OnClickAddListener(entry, std::move(call), AudioClipType::ButtonClick);
    ArrangeEntries();
    return entry;
}

void ActivityView::ArrangeEntries() {
    wf::GameObject* list = m_List.Get();
    wf::GameObject* image = m_Image.Get();
    if (!list || !image) return;
    std::vector<std::pair<int, wf::GameObject*>> entries;
    for (const auto& [id, handle] : m_ALL) {
        const SmallGameInfo* info = RowOf(id);
        // An entry whose row is not found sorts as 0. A destroyed entry is left out, so it leaves
        // no hole in the grid.
        if (wf::GameObject* entry = handle.Get()) entries.emplace_back(info ? info->Idx : 0, entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const wf::Vec2 cell = image->Transform().sizeDelta;
    const float width = list->Size().x;
    // The last column needs no gap after it, so one spacing is added to the width before dividing:
    // a width of 430 with cells of 100 gives 440 / 110 = 4 columns. The minimum of 1 covers a list
    // narrower than a cell and keeps the divisions below from dividing by zero.
    const int columns = std::max(1, static_cast<int>((width + kSpacing) / (cell.x + kSpacing)));
    // The grid is centred across the list; rows run down from its top.
    const float left = (width - (columns * cell.x + (columns - 1) * kSpacing)) / 2;
    const int first = image->SiblingIndex() + 1;
    for (size_t i = 0; i < entries.size(); ++i) {
        wf::GameObject* entry = entries[i].second;
        entry->SetSiblingIndex(first + static_cast<int>(i));
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        wf::RectTransform& rect = entry->Transform();
        // Anchor and pivot sit at the top left, so rows take negative y: with cells 100 high the
        // second row lies at -10 - 110 = -120.
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.pivot = {0, 1};
        rect.anchoredPosition = {left + column * (cell.x + kSpacing), -kSpacing - row * (cell.y + kSpacing)};
    }
    // Rounds up, so a part-filled row counts in full: 9 entries in 4 columns give (9 + 3) / 4 = 3
    // rows.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    m_ContentHeight = kSpacing + rows * (cell.y + kSpacing);
    SetScrollOffset(m_Offset);
}

void ActivityView::SetScrollOffset(float offset) {
    wf::GameObject* list = m_List.Get();
    if (!list || !list->Parent()) return;
    const float visible = list->Parent()->Size().y;
    // Content of 340 in a viewport of 300 allows offsets from 0 to 40. The inner max keeps the
    // upper bound at 0 for content that fits, as clamp needs bounds in order.
    m_Offset = std::clamp(offset, 0.0f, std::max(0.0f, m_ContentHeight - visible));
    list->Transform().anchoredPosition.y = m_Offset;
}

void ActivityView::OnDrag(const wf::PointerEvent& e) {
    wf::GameObject* list = m_List.Get();
    if (!list) return;
    // Converted as a vector, so the list's scale counts but its position does not.
    const float dy = wf::layout::LocalToCanvas(*list).Inverse().ApplyVector(e.delta).y;
    SetScrollOffset(m_Offset + dy);
}

// One wheel unit moves the list by 40, and a positive y goes back towards the top.
void ActivityView::OnScroll(const wf::PointerEvent& e) { SetScrollOffset(m_Offset - e.scrollDelta.y * 40); }
