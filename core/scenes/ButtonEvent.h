// ButtonEvent: tags a button with a direction (template field "m_Dir": "up",
// "down", "left" or "right"). The pointer entering or leaving it does nothing.
#pragma once

#include "core/tools/ToolsManager.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/input/PointerEvent.h"

template <>
struct wf::FieldTraits<Direction> {
    static constexpr const char* kExpected = "one of up, down, left, right";
    static bool Read(Direction& out, const wf::JsonValue& v);
};

class ButtonEvent : public wf::Component, public wf::PointerEnterHandler, public wf::PointerExitHandler {
public:
    Direction m_Dir = Direction::up;

    static void Fields(wf::FieldList<ButtonEvent>& f) { f.Add("m_Dir", &ButtonEvent::m_Dir); }

    void OnPointerEnter(const wf::PointerEvent&) override {}
    void OnPointerExit(const wf::PointerEvent&) override {}
};
