/*
 * Keeps one pending video request and turns the end of the video into a single answer. ShowAD
 * stores the answer function with the object it belongs to and starts the video; TakeRequest moves
 * that state out, and CallbackAD checks the owner and delivers the result.
 */
#include "core/net/ADManager.h"

#include "core/view/MiniGamePort.h"
#include "core/view/ViewPort.h"
#include "engine/Log.h"

namespace {
void ShowError(const std::string& text) { Views().ShowInformation(TextType::InformationErrorTitle, text, 2); }
}  // namespace

void ADManager::Init() { m_RewardedVideoSdk.Init(); }

void ADManager::ShowAD(CallbackFun0 fun, ADFunType type, wf::Handle<wf::Object> requester) {
    m_Call = std::move(fun);
    wf::Log::Info("ShowAD1:" + NameOf(type));
    m_Type = ADFunType::AD_Adwell;
    wf::Log::Info("ShowAD2:" + NameOf(m_Type));
    // The flag is kept apart from the handle because a dead handle alone cannot tell a request
    // that never had an owner, which is still answered, from one whose owner has gone.
    m_HasRequester = true;
    if (requester.IsAlive()) {
        m_Requester = requester;
    } else if (wf::Handle<wf::Object> screen = Views().DefaultRequester(); screen.IsAlive()) {
        m_Requester = screen;
    } else {
        m_Requester.Reset();
        m_HasRequester = false;
    }
    if (m_RewardedVideoSdk.CheckRewardAd()) {
        m_RewardedVideoSdk.ShowRewardAd();
        return;
    }
    ShowError("广告加载中，请稍后尝试！");
    // Nothing is on its way after a failed load: ask again, so a later try can succeed.
    m_RewardedVideoSdk.LoadRewardAd();
}

ADRequest ADManager::TakeRequest() {
    ADRequest request{std::move(m_Call), m_Type, m_Requester, m_HasRequester};
    // A moved-from function need not be empty, so it is cleared here for HasPending to report
    // false.
    m_Call = nullptr;
    m_Type = ADFunType::Empty;
    m_Requester.Reset();
    m_HasRequester = false;
    return request;
}

void ADManager::CallbackAD(ADRequest request, bool flag) {
    if (!request.m_Call) {
        wf::Log::Info("m_Call is null");
        return;
    }
    if (request.m_HasRequester && !request.m_Requester.IsAlive()) {
        wf::Log::Info("CallbackAD: the requester is gone; " + NameOf(request.m_Type) + " dropped");
        return;
    }
    wf::Log::Info(NameOf(request.m_Type) + "," + (flag ? "True" : "False"));
    if (flag) {
        // A request dropped above is not counted, and without a mini-game port the reward is still
        // confirmed.
        if (MiniGamePort* games = MiniGames()) games->AddShowADCount();
        request.m_Call(CallbackType::Confirm);
    } else {
        request.m_Call(CallbackType::Cancel);
        ShowError("展示广告失败，请稍后尝试！");
    }
}
