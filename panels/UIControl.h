// UIControl: the main scene's panel registry. Every panel is a direct child of
// the registry's object named after its ViewType; GetView<T> hands out the
// panel's component. It lives and dies with the main scene.
#pragma once

#include "core/state/ViewType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class UIControl : public wf::Component {
public:
    static UIControl* Instance;

    wf::OrderedMap<ViewType, wf::Handle<wf::GameObject>> m_ViewDic;

    // Registers the child named `name` under `type`; a missing child is skipped silently.
    void Init(ViewType type, const std::string& name);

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
    void OnDestroy() override;
};
