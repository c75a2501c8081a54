// LoginFixture: the game's own first scenes ("Boot", "Login") run headless
// against a scripted HTTP client, with the desktop store stand-in as the shared
// store (its update page opens nothing: the opener records the address) and
// settings in a temporary folder. Clicks go through the event system.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NetSettings.h"
#include "TestContext.h"
#include "game/RegisterGameComponents.h"
#include "core/net/LoginControl.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/http/FakeHttpClient.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "platform/DesktopStore.h"
#include "tables/GameConfig.h"

class LoginFixture : public ::testing::Test {
public:
    static constexpr const char* kBase = "http://h:83";

    void SetUp() override {
        settings_.Server("h", 83);
        fake_ = std::make_shared<wf::FakeHttpClient>();
        context_.UseHttp(fake_);
        store_ = std::make_shared<wf::DesktopStore>([this](std::string_view url) {
            opened_.emplace_back(url);
            return true;
        });
        context_.UseStore(store_);
        RegisterGameComponents();
        context_.UseRoot(std::string(WF_SOURCE_DIR) + "/assets");
        context_.NewHub();
        wf::Application::ClearQuit();
    }
    void TearDown() override {
        events_.reset();
        runner_.reset();
        context_.Restore();
        wf::Application::ClearQuit();
    }

    // Loads the Login scene with the version check answered by `reply`.
    void OpenLogin(wf::FakeReply reply) {
        fake_->Reply(std::string(kBase) + "/api/check_anti.php", std::move(reply));
        Engine().LoadScene("Login");
        ASSERT_EQ(Engine().SceneName(), "Login");
        ASSERT_NE(LoginControl::Instance, nullptr);
    }
    static wf::FakeReply Record(int flag, const std::string& version, const std::string& url = "") {
        return wf::FakeReply::Ok("{\"FlagAndroid\":" + std::to_string(flag) + ",\"VersionAndroid\":\"" + version +
                                 "\",\"UrlAndroid\":\"" + url + "\"}");
    }
    // A player who signed in through the stand-in before.
    void SignedInBefore(const std::string& openId, const std::string& name) {
        settings_.Store().SetString(wf::DesktopStore::kOpenIdKey, openId);
        settings_.Store().SetString(wf::DesktopStore::kNameKey, name);
        settings_.Store().SetString(wf::DesktopStore::kSignedInKey, "1");
    }

    wf::Engine& Engine() { return runner_->GetEngine(); }
    void Step(int frames = 1) { runner_->Step(frames); }
    bool Active(const std::string& path) {
        wf::GameObject* object = runner_->Find(path);
        return object && object->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        wf::GameObject* object = runner_->Find(path);
        wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    bool Click(const std::string& path) { return events_->Click(path); }
    // The log lines, in order, that contain one of `parts`.
    std::vector<std::string> LinesWith(const std::vector<std::string>& parts) const {
        std::vector<std::string> lines;
        for (const wf::LogLine& line : log_.Lines())
            for (const std::string& part : parts)
                if (line.text.find(part) != std::string::npos) {
                    lines.push_back(line.text);
                    break;
                }
        return lines;
    }

    NetSettings settings_;
    std::shared_ptr<wf::FakeHttpClient> fake_;
    std::shared_ptr<wf::DesktopStore> store_;
    std::vector<std::string> opened_;
    wf::test::TestContext context_;
    wf::LogCapture log_;
    std::unique_ptr<wf::HeadlessRunner> runner_ = std::make_unique<wf::HeadlessRunner>(0.1);
    std::unique_ptr<wf::EventSystem> events_ = std::make_unique<wf::EventSystem>(runner_->GetEngine());
};
