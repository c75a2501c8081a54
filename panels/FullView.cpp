/*
 * Switches child panels on and off so that one is shown over a shared background. Awake loads the
 * template before it records children by name, and ShowView and Close then work from that record.
 * Both ask IsHeld first, which reads the rebirth state from the tree panel.
 */
#include "panels/FullView.h"

#include "panels/InheritsView.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"

namespace {
constexpr FullViewType kRegistered[] = {
    FullViewType::WindowBg,           FullViewType::InheritsView,
    FullViewType::NoviceGuideEndView, FullViewType::ShowAchieviementsView,
    FullViewType::ShowBuffsView,
};
}  // namespace

void FullView::Awake() {
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    for (FullViewType type : kRegistered) {
        for (size_t i = 0; i < Owner().ChildCount(); ++i) {
            wf::GameObject* child = Owner().Child(i);
            if (child->Name() != NameOf(type)) continue;
            // The first child of a matching name wins; a type without a child stays unregistered,
            // and ShowView ignores it.
            m_FullViewDic.Insert(type, child->GetHandle());
            break;
        }
    }
}

void FullView::Start() {
    const wf::Handle<wf::GameObject>* bg = m_FullViewDic.Find(FullViewType::WindowBg);
    if (bg) SetTextAt(bg->Get(), "Text", PanelText(TextType::Donate1));
}

bool FullView::IsHeld() const {
    const wf::Handle<wf::GameObject>* tree = m_FullViewDic.Find(FullViewType::InheritsView);
    const InheritsView* view = tree && tree->Get() ? tree->Get()->GetComponent<InheritsView>() : nullptr;
    return view && view->IsModal();
}

void FullView::ShowView(FullViewType type, bool flag) {
    if (IsHeld()) return;
    const wf::Handle<wf::GameObject>* panel = m_FullViewDic.Find(type);
    if (!panel) return;
    // Close hides the background too, so it has to come before the background is switched on.
    Close();
    if (const wf::Handle<wf::GameObject>* bg = m_FullViewDic.Find(FullViewType::WindowBg)) {
        if (bg->Get()) bg->Get()->SetActive(true);
    }
    if (flag) CloseSmallGame();
    if (panel->Get()) panel->Get()->SetActive(true);
}

void FullView::Close() {
    if (IsHeld()) return;
    for (auto& [type, panel] : m_FullViewDic) {
        if (panel.Get() && panel.Get()->ActiveSelf()) panel.Get()->SetActive(false);
    }
}
