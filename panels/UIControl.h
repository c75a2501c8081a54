// UIControl: the main scene's panel registry. Every panel is a direct child of
// the registry's object named after its ViewType; GetView<T> hands out the
// panel's component. It switches the exclusive system panels (10-18, without
// the panelless 15) so that at most one shows its inner view, and fits them
// between the pin point and the bottom bar. It lives and dies with the main
// scene.
#pragma once

#include "core/state/ViewType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "panels/PanelsViewPort.h"

class UIControl : public wf::Component {
public:
    static UIControl* Instance;

    wf::OrderedMap<ViewType, wf::Handle<wf::GameObject>> m_ViewDic;

    // Registers the child named `name` under `type`; a missing child is skipped silently.
    void Init(ViewType type, const std::string& name);

    // Opens the system panel of `type` and closes every other one; a type
    // outside 10-18 closes them all.
    void ViewClose(ViewType type);
    // ViewClose, then hides every open dialog.
    void ViewShow(ViewType type);
    // Activates the settings panel and the bottom bar.
    void ShowNoviceGame();
    // Fits every registered system panel between the pin point and the bottom
    // bar. The main scene's controller computes the pin point when it starts,
    // so the registry fits on its first update, after every start of the scene.
    void SetPostViews();
    bool IsFitted() const { return m_Fitted; }

    // The object registered under `vt`, or nullptr with the line "ViewType:" + its name.
    wf::GameObject* GetViewObject(ViewType vt) const;
    // The T component of the object registered under `vt`; nullptr (without a
    // line) when that object has no T.
    template <typename T>
    T* GetView(ViewType vt) const {
        wf::GameObject* object = GetViewObject(vt);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The panel of `vt` on the main scene's registry, when there is one.
    template <typename T>
    static T* Find(ViewType vt) {
        return Instance ? Instance->GetView<T>(vt) : nullptr;
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_Fitted = false;
    // The rules' screen while the registry lives.
    PanelsViewPort m_Views;
};
