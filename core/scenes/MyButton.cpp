/*
 * OnPointerDown runs the action at once, and Update repeats it while IsDown holds. Run stores the
 * action's answer in IsDown, so an action returning false ends the repeat without a release.
 */
#include "core/scenes/MyButton.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace {
float Now() { return static_cast<float>(wf::Time::ScaledTime()); }
}  // namespace

void MyButton::OnCallBack(CallbackButtonFun1 func, float /*timer*/) {
    m_CallbackFun1 = std::move(func);
    Delay = 0.5f;
}

void MyButton::OnCallBack(CallbackButtonFun2 func, int value1, int value2, float /*timer*/) {
    m_CallbackFun2 = std::move(func);
    m_Value1 = value1;
    m_Value2 = value2;
    Delay = 0.5f;
}

void MyButton::OnPointerDown(const wf::PointerEvent&) {
    wf::Log::Info("按钮被按下");
    IsDown = true;
    LastDownTime = Now();
    // Comes after IsDown is set, because Run may overwrite it with false.
    Run();
}

void MyButton::Update() {
    if (!IsDown || Now() - LastDownTime < Delay) return;
    wf::Log::Info("长按");
    // Restarts the wait from now, so a long frame causes one repeat and no burst: pressed at 10.0
    // and repeated at 10.7, the next is due at 11.2.
    LastDownTime = Now();
    Run();
}

void MyButton::OnPointerUp(const wf::PointerEvent&) {
    wf::Log::Info("按钮抬起");
    IsDown = false;
}

void MyButton::OnPointerExit(const wf::PointerEvent&) { IsDown = false; }

void MyButton::Run() {
    if (m_CallbackFun2) {
        IsDown = m_CallbackFun2(m_Value1, m_Value2);
    } else if (m_CallbackFun1) {
        IsDown = m_CallbackFun1();
    } else {
        wf::Log::Info("null");
    }
}
