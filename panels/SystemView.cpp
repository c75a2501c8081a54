/*
 * Finds, hides and switches a panel's inner view; a derived Awake calls WakeHidden before the
 * first Show, and Show calls Refresh after hiding as well as after showing.
 */
#include "panels/SystemView.h"

#include "engine/Log.h"
#include "panels/PanelPrefab.h"

void SystemView::Awake() {
    // A view already set through the template field is kept.
    if (!m_View) m_View.Set(Owner().Find(wf::ObjectPath("View")));
}

bool SystemView::IsShown() const { return m_View && m_View->ActiveSelf(); }

void SystemView::Show(bool active) {
    if (!m_View) {
        wf::Log::Error("Show: " + Owner().Name() + " has no inner view");
        return;
    }
    if (active == m_View->ActiveSelf()) return;
    m_View->SetActive(active);
    Refresh();
}

wf::GameObject* SystemView::WakeHidden(const std::string& prefab) {
    if (!prefab.empty()) LoadPanelPrefab(Owner(), prefab);
    // Runs after the prefab is loaded, because "View" may be part of it.
    SystemView::Awake();
    wf::GameObject* view = m_View.Get();
    if (!view) {
        wf::Log::Error(Owner().Name() + ":View");
        return nullptr;
    }
    view->SetActive(false);
    return view;
}
