// SmallGameView: the host of every mini-game, festival, boost and information
// panel, shown one at a time over a full-screen backdrop ("ButtonBG", a button
// whose tap closes everything). A panel is found by its FunType's name among
// the host's children, or copied from the template "UIPrefabs/SmallGameView/"
// + name, the first time it is asked for, and kept for the rest of the scene.
//
// Hosted panels follow one contract: their own close calls Close of the host,
// and each showing (OnEnable) redraws them, so ShowView of the panel already
// on display refreshes it. The offline-earnings panel is shown without the
// backdrop, so a tap beside it closes nothing.
#pragma once

#include "core/state/FunType.h"
#include "engine/GameObject.h"
#include "engine/OrderedMap.h"

class SmallGameView : public wf::Component {
public:
    // Every panel found or loaded so far, in the order first shown.
    wf::OrderedMap<FunType, wf::Handle<wf::GameObject>> m_SmallGameViewDic;
    wf::Handle<wf::GameObject> m_ButtonBG;

    // Hides whatever is shown and shows the panel of `type` (with the backdrop
    // unless it is the offline-earnings panel). A type with neither a child nor
    // a template logs "ResourcesLoadPrefabs url:" + the path and changes nothing.
    void ShowView(FunType type);
    // Hides the backdrop, then every panel in the map's order.
    void Close();
    // The panel recorded for `type`, or nullptr.
    wf::GameObject* GetSmallGameViewDic(FunType type) const;
    wf::GameObject* InitSmallGameView(FunType type, wf::GameObject* panel);

protected:
    void Awake() override;
};
