#include "core/net/ADManager.h"

#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "minigames/SmallGameManager.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"

namespace {
void ShowError(const std::string& text) {
    if (TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView)) {
        tips->ShowInformation(TextType::InformationErrorTitle, text, 2);
    }
}
}  // namespace

void AdwellSDKManager::LoadRewardAd() { wf::Log::Info("LoadRewardAd"); }

void ADManager::Init() { wf::Log::Info("ADManager.Init"); }

void ADManager::ShowAD(CallbackFun0 fun, ADFunType type) {
    wf::Log::Info("ShowAD:" + NameOf(type));
    m_Pending = std::move(fun);
    if (!m_AdwellSDKManager.IsLoaded()) ShowError("广告加载中，请稍后尝试！");
}

void ADManager::CallbackAD(bool success) {
    if (!m_Pending) {
        wf::Log::Error("CallbackAD: no ad request is pending");
        return;
    }
    // Cleared before the call, so that the callback may ask for the next ad.
    CallbackFun0 fun = std::move(m_Pending);
    m_Pending = nullptr;
    if (success) {
        UserControl* control = UserControl::Instance;
        if (control && control->m_SmallGameManager) control->m_SmallGameManager->MinAD.AddShowADCount();
        fun(CallbackType::Confirm);
    } else {
        fun(CallbackType::Cancel);
        ShowError("展示广告失败，请稍后尝试！");
    }
}
