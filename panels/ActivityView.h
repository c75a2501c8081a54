// ActivityView: the exclusive (system) panel that lists every festival and event the
// player may open. Each mini-game object adds its entry when the main scene
// starts; an entry shows the catalogue row's name and icon and its tap runs the
// object's callback. Entries stay in catalogue order (the rows' Idx) whatever
// order they are added in, and are never removed while the scene lives.
//
// Template: the body "View" (hidden until the bottom bar opens the panel) with
// "Popup/Headline/Text" and "Scroll View/Viewport/Content", whose first child
// "Image" is the entry template (inactive; children "Background" and "Text").
// Entries are laid out in a grid of the template's size; dragging or the wheel
// over the list scrolls it.
#pragma once

#include "core/state/Callbacks.h"
#include "engine/OrderedMap.h"
#include "engine/input/PointerEvent.h"
#include "panels/SystemView.h"

class ActivityView : public SystemView, public wf::DragHandler, public wf::ScrollHandler {
public:
    static void Fields(wf::FieldList<ActivityView>& f);

    wf::Handle<wf::GameObject> m_List;
    wf::Handle<wf::GameObject> m_Image;
    // Entries by game id, in adding order.
    wf::OrderedMap<int, wf::Handle<wf::GameObject>> m_ALL;

    // Adds the entry of game `gameID` and returns it; nullptr (logged by the
    // catalogue) for an id without a row. Adding an id a second time replaces
    // nothing: the first entry is returned.
    wf::GameObject* AddActivityView(int gameID, CallbackFun call);
    // How far the list is scrolled down, in canvas units.
    float ScrollOffset() const { return m_Offset; }
    void SetScrollOffset(float offset);

    void OnDrag(const wf::PointerEvent& e) override;
    void OnScroll(const wf::PointerEvent& e) override;

protected:
    void Awake() override;

private:
    // Orders the entries after the template by a stable sort on their rows'
    // Idx, places them in that order in a grid and notes the grid's height.
    void ArrangeEntries();

    float m_Offset = 0;
    float m_ContentHeight = 0;
};
