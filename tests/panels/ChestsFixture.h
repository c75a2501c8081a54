// ChestsFixture: the game's own Main scene over FrameFixture's new player,
// with the chest, statistics and troublemaker panels opened by the bottom
// bar's buttons, a scripted dice for the chest panel, and pictures of the
// screen written to the build folder.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "FrameFixture.h"
#include "TestOutput.h"
#include "core/NetChainFixture.h"
#include "core/NetSettings.h"
#include "engine/render/Layout.h"
#include "engine/ui/Button.h"
#include "panels/ScrollContent.h"
#include "platform/RewardedVideoService.h"
#include "platform/RewardedVideoStandIn.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "panels/ChestView.h"
#include "panels/StatisticsView.h"
#include "panels/TroublemakerView.h"

class ChestsFixture : public FrameFixture {
protected:
    void SetUp() override {
        settings_.Server("h", 83);
        standIn_ = std::make_shared<RewardedVideoStandIn>();
        standIn_->settings.loadDelay = 0;
        standIn_->settings.countdown = 1;
        context_.UseVideos(standIn_);
        FrameFixture::SetUp();
    }
    void LoadMain() {
        runner_->GetEngine().LoadScene("Main");
        Step(2);
        ASSERT_EQ(runner_->GetEngine().SceneName(), "Main");
        tips_ = UIControl::Find<TipsView>(ViewType::TipsView);
        chests_ = UIControl::Find<ChestView>(ViewType::ChestView);
        statistics_ = UIControl::Find<StatisticsView>(ViewType::StatisticsView);
        ASSERT_NE(tips_, nullptr);
        ASSERT_NE(chests_, nullptr);
        ASSERT_NE(statistics_, nullptr);
        control_->m_ADManager.m_RewardedVideoSdk.LoadRewardAd();
        Step();
        log_.Clear();
    }
    // Plays the video on screen to its close button, presses it, and waits
    // the second its answer takes.
    void WatchVideo() {
        Seconds(1.5);
        ASSERT_TRUE(events_->Click("RewardedVideo/ButtonClose"));
        Seconds(1.2);
        control_->m_ADManager.m_RewardedVideoSdk.LoadRewardAd();
        Step();
    }
    // Scripts the reply of the next bottle change the game sends (the fake's
    // clock stands still: a reply with a delay waits for fake_->Advance).
    void AnswerBottles(wf::FakeReply reply) {
        fake_->Reply(std::string(NetChainFixture::kBase) + "/api/UserData.php?o=delcurrency", std::move(reply));
    }
    wf::FakeReply BottlesOk(int value, int bottles) {
        return wf::FakeReply::Ok(NetChainFixture::AccountReply("OK", value, control_->GetTime(), 318, bottles));
    }
    std::vector<std::string> BottleChanges() const { return NetChainFixture::BottleChanges(*fake_); }
    // Error toasts of `text` shown since the scene started.
    int Errors(const std::string& text) const {
        int n = 0;
        for (const auto& line : log_.Lines())
            n += line.text == "ShowInformation:InformationErrorTitle," + text + ",2.000000";
        return n;
    }
    bool Interactable(const std::string& path) const {
        wf::GameObject* object = Find(path);
        wf::Button* button = object ? object->GetComponent<wf::Button>() : nullptr;
        return button && button->interactable;
    }
    static std::string Ui(const std::string& path) { return "Canvas/UIControl/" + path; }
    static std::string Chest(const std::string& path) {
        return Ui("ChestView/View/Scroll View/Viewport/Content/" + path);
    }
    static std::string Slot(int slot) {
        return Chest((slot < 3 ? "Chest0/List/Image_GemCard" : "Chest1/List/Image_GemCard") + std::to_string(slot));
    }
    // Scrolls the scrolled area above `path` so that the object's top meets
    // the top of the area's viewport (canvas y grows upwards).
    void ScrollIntoView(const std::string& path) {
        wf::GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        wf::GameObject* scroll = target->Parent();
        while (scroll && !scroll->GetComponent<ScrollContent>()) scroll = scroll->Parent();
        ASSERT_NE(scroll, nullptr) << path;
        const wf::Rect area = wf::layout::CanvasBounds(*scroll->Find("Viewport"));
        const wf::Rect object = wf::layout::CanvasBounds(*target);
        ScrollContent* content = scroll->GetComponent<ScrollContent>();
        content->SetOffset(content->Offset() + (area.y + area.height) - (object.y + object.height));
        Step();
    }
    bool ClickScrolled(const std::string& path) {
        ScrollIntoView(path);
        if (Click(path)) return true;
        for (const auto& line : log_.Lines()) {
            if (line.text.starts_with("Click:")) ADD_FAILURE() << line.text;
        }
        return false;
    }
    void OpenPanel(const std::string& button) {
        ASSERT_TRUE(Click(Ui("ButtonBarView/View/Buttons/" + button))) << button;
        Step();
    }

    // The chest panel's dice: each draw takes the next scripted value and
    // notes the range it was asked for; with the script used up it draws the
    // lowest value.
    void ScriptDice(std::vector<int> values) {
        dice_.assign(values.begin(), values.end());
        asked_.clear();
        chests_->m_Random = [this](int min, int max) {
            asked_.emplace_back(min, max);
            if (dice_.empty()) return min;
            const int v = dice_.front();
            dice_.pop_front();
            EXPECT_TRUE(v >= min && v < max) << v << " outside [" << min << "," << max << ")";
            return v;
        };
    }

    void Picture(const std::string& name) {
        Step();
        auto renderer = wf::SdlRenderer::CreateOffscreen(720, 1280);
        ASSERT_TRUE(renderer);
        wf::Presenter presenter(runner_->GetEngine(), *renderer);
        presenter.DrawFrame();
        ASSERT_TRUE(renderer->SavePng(wf::test::OutputFile(name)));
    }

    NetSettings settings_;
    std::shared_ptr<RewardedVideoStandIn> standIn_;
    wf::LogCapture log_;
    ChestView* chests_ = nullptr;
    StatisticsView* statistics_ = nullptr;
    std::deque<int> dice_;
    std::vector<std::pair<int, int>> asked_;
};
