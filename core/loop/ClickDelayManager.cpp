/*
 * Throttles button presses with a map of held keys: Check either refuses a held key with a toast
 * or holds it through Add, and Update frees expired keys in a second pass, so the map is never
 * changed while it is walked.
 */
#include "core/loop/ClickDelayManager.h"

#include "core/view/ViewPort.h"
#include "engine/Log.h"

void ClickDelayManager::Update() {
    otherStus.clear();
    for (auto& [name, info] : m_Dic) {
        // A key added with 0 (or less) ticks still holds until this tick.
        if (--info.timer <= 0) otherStus.push_back(name);
    }
    for (const std::string& name : otherStus) m_Dic.Erase(name);
}

bool ClickDelayManager::Check(const std::string& name, int ticks) {
    if (m_Dic.Contains(name)) {
        Views().ShowInformation(TextType::InformationErrorTitle, "操作过于频繁请稍后再试！", 2);
        return true;
    }
    Add(name, ticks);
    return false;
}

void ClickDelayManager::Add(const std::string& name, int timer) {
    if (m_Dic.Contains(name)) {
        wf::Log::Info("name:" + name);
        return;
    }
    m_Dic.Insert(name, ButtonInfo{timer});
}
