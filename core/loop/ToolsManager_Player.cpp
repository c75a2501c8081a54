// ToolsManager's answers that come from the live player: the language of
// its texts and its day counter.
#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"

namespace {
constexpr int kLanguageCount = 3;
}  // namespace

int ToolsManager::GetLanguageIndex() {
    const UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return 0;
    const int index = control->m_SData->SettingsLanguage;
    // A stored text may carry any number; an unknown one reads as the first
    // language so that the chosen word and the digit grouping always agree.
    return index >= 0 && index < kLanguageCount ? index : 0;
}

int ToolsManager::GetDayOfYear() {
    if (UserControl::Instance) return UserControl::Instance->m_UData.AccumulatedDays;
    return DeviceDayOfYear();
}
