#include "core/loop/ClickDelayManager.h"

#include <vector>

#include "panels/TipsView.h"
#include "panels/UIControl.h"

void ClickDelayManager::Update() {
    std::vector<std::string> released;
    for (auto& [name, ticks] : m_Dic) {
        // A key added with 0 (or less) ticks still holds until this tick.
        if (--ticks <= 0) released.push_back(name);
    }
    for (const std::string& name : released) m_Dic.Erase(name);
}

bool ClickDelayManager::Check(const std::string& name, int ticks) {
    if (m_Dic.Contains(name)) {
        if (TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView)) {
            tips->ShowInformation(TextType::InformationErrorTitle, "操作过于频繁请稍后再试！", 2);
        }
        return true;
    }
    m_Dic.Insert(name, ticks);
    return false;
}
