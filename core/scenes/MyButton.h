// MyButton: a press that repeats while the pointer stays down: the action
// runs at the press and again every Delay seconds of game time, for as long
// as it returns true; a release or the pointer leaving ends it.
#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/input/PointerEvent.h"

using CallbackButtonFun1 = std::function<bool()>;
using CallbackButtonFun2 = std::function<bool(int value1, int value2)>;

class MyButton : public wf::Component,
                 public wf::PointerDownHandler,
                 public wf::PointerUpHandler,
                 public wf::PointerExitHandler {
public:
    CallbackButtonFun1 m_CallbackFun1;
    // Takes precedence over m_CallbackFun1 when set.
    CallbackButtonFun2 m_CallbackFun2;
    int m_Value1 = 0;
    int m_Value2 = 0;
    bool IsDown = false;
    float Delay = 0.5f;
    float LastDownTime = 0;

    // `timer` is not used: the repeat delay is always half a second.
    void OnCallBack(CallbackButtonFun1 func, float timer);
    void OnCallBack(CallbackButtonFun2 func, int value1, int value2, float timer);

    void OnPointerDown(const wf::PointerEvent& e) override;
    void OnPointerUp(const wf::PointerEvent& e) override;
    void OnPointerExit(const wf::PointerEvent& e) override;

protected:
    void Update() override;

private:
    // Runs the action; IsDown becomes its answer (unchanged without an action).
    void Run();
};
