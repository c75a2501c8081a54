// UIDrag: lets the player drag a large picture (the component's object) with
// the finger, and after the drag slides it back until no gap shows at the
// left or right edge of its window. Positions are canvas units.
//
// The eight corner markers are objects of the scene: four at the corners of
// the dragged content, four at the corners of the window it is seen through.
#pragma once

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/input/PointerEvent.h"

class UIDrag : public wf::Component, public wf::BeginDragHandler, public wf::DragHandler, public wf::EndDragHandler {
public:
    // Canvas units the content settles per frame, at most.
    static constexpr float kSettleStep = 6;

    wf::Ref<wf::GameObject> battleLeftUp, battleLeftDown, battleRightUp, battleRightDown;
    wf::Ref<wf::GameObject> showLeftUp, showLeftDown, showRightUp, showRightDown;
    // Keep the point where the finger grabbed the content under the finger.
    bool m_isPrecision = false;
    // True once a drag has ended: the content settles back into its window.
    bool isDown = false;

    static void Fields(wf::FieldList<UIDrag>& f);

    void OnBeginDrag(const wf::PointerEvent& e) override;
    void OnDrag(const wf::PointerEvent& e) override;
    void OnEndDrag(const wf::PointerEvent& e) override;

    // 4: a gap at the right (move right), 3: a gap at the left (move left), 0: none.
    int JudgmentUiInX() const;
    // 2: a gap at the bottom, 1: a gap at the top, 0: none.
    int JudgmentUiInY() const;
    // True when the object's rectangle lies within the canvas's width.
    bool JudgmentUiInScreen(const wf::GameObject& rect, wf::Vec3& targetPos) const;

protected:
    void Start() override;
    void Update() override;

private:
    void SetDraggedPosition(const wf::PointerEvent& e);
    // The content's pivot in canvas units.
    wf::Vec2 ContentPosition() const;
    void MoveContentX(float dx);

    wf::Vec2 m_offset{};
    wf::GameObject* m_rt = nullptr;
};
