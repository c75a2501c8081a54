// SystemView: the base of the exclusive system panels (ViewType 10-18: the
// buildings, recipes, settings, achievements, activities, statistics,
// troublemakers and chests). The registry opens one and closes the others
// through Show; the registered object itself stays active, only its inner
// view is switched.
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/GameObject.h"

class SystemView : public wf::Component {
public:
    // The inner view (template field "m_View"; default: the child "View").
    wf::Ref<wf::GameObject> m_View;

    // Shows or hides the inner view and then refreshes the panel; nothing when
    // the inner view already is so.
    void Show(bool active);
    bool IsShown() const;

    template <typename C>
    static void AddSystemViewFields(wf::FieldList<C>& f) {
        f.template Add<wf::Ref<wf::GameObject>>("m_View", &C::m_View);
    }

protected:
    void Awake() override;
    // For panels that keep their widgets in a template: fills the panel from
    // `prefab` (when given), finds the inner view and hides it. nullptr, with
    // the line "<panel>:View", without one.
    wf::GameObject* WakeHidden(const std::string& prefab);
    // Redraws the panel's content after Show switched it.
    virtual void Refresh() {}
};
