// BoostsFixture: the Main scene with a new player holding magic bottles, the
// server clock moved by hand (Times), and the account server scripted on the
// fake HTTP client, whose replies may be slowed by the engine's real time.
#pragma once

#include <string>

#include "MainSceneFixture.h"
#include "core/net/AppInfo.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/http/FakeHttpClient.h"

class BoostsFixture : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        control_->m_UData.MagicBottle = 100;
        Http().SetClock([] { return wf::Time::RealtimeSinceStartup(); });
        Http().ClearRequests();
        // A fixed start far from any day's edge.
        control_->m_Timestamp.Times = 1'700'000'000;
    }

    SmallGameManager& Games() { return *control_->m_SmallGameManager; }
    wf::FakeHttpClient& Http() { return dynamic_cast<wf::FakeHttpClient&>(wf::HttpClient::Shared()); }
    int64_t Now() const { return control_->GetTime(); }
    void Wait(int64_t seconds) { control_->m_Timestamp.Times += seconds; }
    // Lets every throttle key run out.
    void Unthrottle() { control_->m_ClickDelayManager.m_Dic.clear(); }

    // The server's answer to a change of magic bottles, at the game's own clock.
    std::string Account(int value, int bottles) const {
        return "{\"ret\":\"OK\",\"value\":" + std::to_string(value) + ",\"timestamp\":" + std::to_string(Now()) +
               ",\"dayOfYear\":318,\"userInfo\":{\"FirstStartTimer\":1690000000,\"LastStartDay\":3,"
               "\"AccumulatedDays\":" + std::to_string(control_->m_UData.AccumulatedDays) +
               ",\"MagicBottle\":" + std::to_string(bottles) +
               ",\"DailyRewardsCount\":1,\"DailyRewardsDay\":0,\"CumulativeConsumption\":0}}";
    }
    static std::string DelCurrency() { return AppInfo::BaseAddress() + "/api/UserData.php?o=delcurrency"; }
    size_t DelCurrencyRequests() {
        size_t n = 0;
        for (const auto& r : Http().Requests()) n += r.url.starts_with(DelCurrency());
        return n;
    }
    // Runs frames until the scripted replies have arrived.
    void Deliver(int frames = 3) { runner_.Step(frames); }

    bool Toast(const std::string& title, const std::string& text, const std::string& seconds) const {
        return log_.Has("ShowInformation:" + title + "," + text + "," + seconds);
    }

    wf::LogCapture log_;
};
