// The first scene holds the hub and goes on to StartGame, whose controller
// wakes, survives and counts; the hub applies the engine settings it wakes with.
#include <gtest/gtest.h>

#include "core/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

TEST(GameScenes, BootFillsTheHubAndGoesOnToStartGame) {
    const bool printing = wf::Log::IsEnabled();
    RegisterGameComponents();
    {
        wf::HeadlessRunner runner(1.0 / 60.0);
        wf::LogCapture log;
        runner.GetEngine().LoadScene("Boot");
        ASSERT_EQ(runner.GetEngine().SceneName(), "Boot");
        ASSERT_NE(GameConfig::Instance, nullptr);
        EXPECT_EQ(GameConfig::Instance->m_BuffsConfig.GetCount(), 1244);
        EXPECT_EQ(wf::Application::TargetFrameRate(), 60);
        EXPECT_EQ(wf::Application::VSyncCount(), 0);
        EXPECT_FALSE(wf::Application::RunInBackground());
        EXPECT_EQ(wf::Application::SleepTimeout(), wf::Application::kNeverSleep);
        EXPECT_EQ(wf::Application::BackgroundLoadingPriority(), wf::ThreadPriority::Low);
        EXPECT_EQ(wf::Application::AsyncUploadTimeSlice(), 4);
        EXPECT_EQ(wf::Application::AsyncUploadBufferSize(), 32);
        EXPECT_FALSE(wf::Log::IsEnabled());

        runner.Step(2);
        EXPECT_EQ(runner.GetEngine().SceneName(), "StartGame");
        ASSERT_NE(UserControl::Instance, nullptr);
        EXPECT_NE(GameConfig::Instance, nullptr);  // the hub survived the scene change
        EXPECT_TRUE(log.Has("GetPlayerData"));
        runner.Step(120);
        EXPECT_EQ(UserControl::Instance->m_CurrentTimer, 2);
    }
    EXPECT_EQ(UserControl::Instance, nullptr);
    EXPECT_EQ(GameConfig::Instance, nullptr);
    wf::Log::SetEnabled(printing);
}
