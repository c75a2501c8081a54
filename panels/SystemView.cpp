#include "panels/SystemView.h"

#include "engine/Log.h"

void SystemView::Awake() {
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
