// The first scene as the game loads it: the description screen, its agreement
// reader and the way on to Login, driven by clicks; and every start screen
// drawn offscreen (pictures saved in the build folder) with its key widgets
// where the templates put them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "LoginFixture.h"
#include "TestOutput.h"
#include "core/loop/UserControl.h"
#include "core/scenes/GameAgreementView.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/ScrollList.h"

namespace {

constexpr const char* kDesc = "Canvas/PrivacyControl/GameDesc";
// The reader is a child of the description, so hiding the description hides the reader too.
constexpr const char* kReader = "Canvas/PrivacyControl/GameDesc/GameAgreement";

// Adds the first scene to the login fixture, with helpers that reach into the agreement reader.
// OpenBoot only loads the scene; each test then steps the frames it needs.
class StartScreens : public LoginFixture {
protected:
    void OpenBoot() {
        Engine().LoadScene("Boot");
        ASSERT_EQ(Engine().SceneName(), "Boot");
    }
    std::string Reader(const std::string& child) { return std::string(kReader) + "/" + child; }
    // The text of the one row of the reader's scroll view `view`.
    std::string RowText(const std::string& view) {
        // The path must lead to an object with a ScrollList, since neither is checked. Callers
        // step a frame after opening the reader so that the list has its row.
        auto* list = runner_->Find(Reader(view))->GetComponent<wf::ScrollList>();
        const auto rows = list->ShownRows();
        // A wrong row count comes back as text such as \"<0 rows>\", so the caller's comparison
        // fails with the reason in it.
        if (rows.size() != 1) return "<" + std::to_string(rows.size()) + " rows>";
        wf::GameObject* text = rows[0].second->Find("Text");
        return text ? text->GetComponent<wf::Text>()->GetText() : "<no text>";
    }
};

TEST_F(StartScreens, LoginStateDecidesWhetherTheDescriptionShows) {
    struct Case {
        const char* value;  // nullptr: the key is missing
        bool skips;
    };
    // A missing key and an empty value mean the same. Any other text skips the description:
    // \"yes\" does so just as \"LoginOK\" does.
    for (const Case& c : {Case{nullptr, false}, Case{"", false}, Case{"LoginOK", true}, Case{"yes", true}}) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        // The rounds share one store, so the value from the round before must go first, or the
        // missing-key case would not be missing.
        settings_.Store().DeleteKey("LoginState");
        if (c.value) settings_.Store().SetString("LoginState", c.value);
        // The check that Login sends is left unanswered, so no reply can move the game on before
        // the scene's name is read.
        fake_->Reply(std::string(kBase) + "/api/check_anti.php", wf::FakeReply::Never());
        OpenBoot();
        // Visibility is already settled when the load returns, so a player who skips the screen
        // does not see it flash up. The change to Login is looked for two frames later.
        EXPECT_EQ(Active(kDesc), !c.skips);
        Step(2);
        EXPECT_EQ(Engine().SceneName(), c.skips ? "Login" : "Boot");
    }
}

TEST_F(StartScreens, TheDescriptionLeadsToTheReaderAndOnToLogin) {
    OpenBoot();
    Step();
    ASSERT_TRUE(Active(kDesc));
    EXPECT_EQ(TextOf(std::string(kDesc) + "/Title"), "欢迎来到女巫的糖果工坊");
    EXPECT_EQ(TextOf(std::string(kDesc) + "/Buttons/Play/Text"), "同意并开始");
    EXPECT_FALSE(Active(kReader));

    // The two links open one reader with the matching text.
    ASSERT_TRUE(Click(std::string(kDesc) + "/Button1"));
    EXPECT_TRUE(Active(kReader));
    EXPECT_EQ(TextOf(Reader("Popup/Headline/Text")), "用户协议");
    EXPECT_TRUE(Active(Reader("ScrollViewConversation1")));
    EXPECT_FALSE(Active(Reader("ScrollViewConversation2")));
    Step();
    // rfind with position 0 can match only at the start, so this tests a prefix without repeating
    // the whole text.
    EXPECT_EQ(RowText("ScrollViewConversation1").rfind("1. 本游戏免费游玩。", 0), 0u) << "the agreement's text";
    ASSERT_TRUE(Click(Reader("ButtonPlay")));
    // Closing the reader must leave the description beneath it open.
    EXPECT_FALSE(Active(kReader));
    EXPECT_TRUE(Active(kDesc));

    ASSERT_TRUE(Click(std::string(kDesc) + "/Button2"));
    EXPECT_EQ(TextOf(Reader("Popup/Headline/Text")), "隐私政策");
    EXPECT_FALSE(Active(Reader("ScrollViewConversation1")));
    EXPECT_TRUE(Active(Reader("ScrollViewConversation2")));
    // Every flag but 1 is the privacy policy.
    auto* reader = runner_->Find(kReader)->GetComponent<GameAgreementView>();
    // Calls Show directly, since the two links cannot pass these values. The reader is open
    // throughout, so Show must also work without a Close between calls.
    for (int flag : {0, 2, 7, -1}) {
        reader->Show(flag);
        EXPECT_EQ(TextOf(Reader("Popup/Headline/Text")), "隐私政策") << flag;
        EXPECT_TRUE(Active(Reader("ScrollViewConversation2"))) << flag;
    }
    // Going back to 1 shows that the headline and the visible list are set on each call and do not
    // stick at the policy.
    reader->Show(1);
    EXPECT_EQ(TextOf(Reader("Popup/Headline/Text")), "用户协议");
    reader->Close();

    // Not now: the screen goes, the scene stays, and the button brings it back.
    ASSERT_TRUE(Click(std::string(kDesc) + "/Buttons/Quit"));
    EXPECT_FALSE(Active(kDesc));
    // Two frames are enough for the skipping case above to reach Login, so still being in Boot
    // here means that no scene change was started.
    Step(2);
    EXPECT_EQ(Engine().SceneName(), "Boot");
    EXPECT_FALSE(wf::Application::QuitRequested());
    EXPECT_EQ(TextOf("Canvas/PrivacyControl/ButtonPlay/Text"), "阅读说明");
    ASSERT_TRUE(Click("Canvas/PrivacyControl/ButtonPlay"));
    EXPECT_TRUE(Active(kDesc));

    fake_->Reply(std::string(kBase) + "/api/check_anti.php", wf::FakeReply::Never());
    ASSERT_TRUE(Click(std::string(kDesc) + "/Buttons/Play"));
    Step();
    EXPECT_EQ(Engine().SceneName(), "Login");
    // Reaching Login does not count as having signed in. A player who leaves now meets the
    // description again at the next start, since an empty value does not skip it.
    EXPECT_EQ(settings_.Store().GetString("LoginState"), "") << "marked only after sign-in";
    EXPECT_FALSE(log_.Contains("transform:")) << "every button is wired";
}

TEST_F(StartScreens, ThePlayersLanguageChangesTheTextsButNotTheHeadlines) {
    // The player is made before the scene loads so that its texts are filled in language 2 from
    // the start.
    context_.NewPlayer(2);
    OpenBoot();
    Step();
    EXPECT_EQ(TextOf(std::string(kDesc) + "/Buttons/Play/Text"), "Agree and Play");
    ASSERT_TRUE(Click(std::string(kDesc) + "/Button2"));
    Step();
    // The headline stays Chinese while the text below it is English, so the two do not share one
    // language lookup.
    EXPECT_EQ(TextOf(Reader("Popup/Headline/Text")), "隐私政策");
    EXPECT_EQ(RowText("ScrollViewConversation2").rfind("1. What we collect", 0), 0u);
}

// ---- pictures ----------------------------------------------------------------

bool Near(wf::Color a, wf::Color b, float tolerance = 0.04f) {
    // Alpha is ignored, and each colour channel may be off by 0.04, about 10 steps of an 8-bit
    // channel.
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
// Uses the parse result unchecked, so the text must be a valid colour.
wf::Color Hex(const char* text) { return *wf::Color::FromHex(text); }

// Renders the start screens without a window. Picture draws and saves a frame, and At then reads
// from that same frame, so At needs a Picture call after every change on screen.
class StartScreenPictures : public StartScreens {
protected:
    void SetUp() override {
        StartScreens::SetUp();
        renderer_ = wf::SdlRenderer::CreateOffscreen(360, 640);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // renderer without checking it.
        ASSERT_TRUE(renderer_);
        presenter_ = std::make_unique<wf::Presenter>(Engine(), *renderer_);
    }
    void TearDown() override {
        // The presenter was given the engine and the renderer by reference, so it must go before
        // the base fixture takes the engine down.
        presenter_.reset();
        StartScreens::TearDown();
    }
    // Draws the frame, saves it as `name`.png in the build folder and checks it is not blank.
    void Picture(const std::string& name) {
        presenter_->DrawFrame();
        const std::string file = wf::test::OutputFile(("start_screen_" + name + ".png"));
        ASSERT_TRUE(renderer_->SavePng(file));
        std::printf("screenshot: %s\n", file.c_str());
        int lit = 0;
        // Samples every eighth pixel both ways, 45 by 80 = 3600 points. More than 200 must differ
        // from the background, so a few stray pixels do not pass for a screen.
        for (int y = 0; y < 640; y += 8)
            for (int x = 0; x < 360; x += 8) lit += !Near(renderer_->ReadPixel(x, y), wf::Presenter::kBackground);
        EXPECT_GT(lit, 200) << name << " is blank";
    }
    // The colour at the centre of the object, a little off its label.
    wf::Color At(const std::string& path, float dx = 0, float dy = 0) {
        wf::GameObject* object = runner_->Find(path);
        // A missing or hidden object gives a default colour and not a failure. Only a check for a
        // definite colour proves that the object was drawn.
        if (!object || !object->ActiveInHierarchy()) return {};
        wf::Vec2 centre = wf::EventSystem::CentreOf(*object);
        // The offsets are in canvas units and are added before the conversion to pixels.
        wf::Vec2 p = renderer_->CanvasToPixels({centre.x + dx, centre.y + dy});
        return renderer_->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::unique_ptr<wf::SdlRenderer> renderer_;
    std::unique_ptr<wf::Presenter> presenter_;
};

TEST_F(StartScreenPictures, EachStartScreenDrawsItsButtons) {
    const wf::Color pink = Hex("#FF6FB1");
    OpenBoot();
    Step();
    Picture("description");
    // Reads 230 units right of the centre, on the button's face and clear of its label.
    EXPECT_TRUE(Near(At(std::string(kDesc) + "/Buttons/Play", 230), pink));
    EXPECT_TRUE(Near(At(std::string(kDesc) + "/Buttons/Quit", 230), Hex("#4B3378")));
    EXPECT_TRUE(Near(At(std::string(kDesc) + "/Button1", 110), Hex("#1B1030")));
    EXPECT_TRUE(Near(At(std::string(kDesc) + "/Desc", 0, -160), Hex("#2A1A4A"))) << "the panel";

    ASSERT_TRUE(Click(std::string(kDesc) + "/Button1"));
    Step();
    Picture("agreement");
    EXPECT_TRUE(Near(At(Reader("ButtonPlay"), 250), pink));

    settings_.Store().SetInt(wf::DesktopStore::kKitResultKey, 1030);
    // A record with version \"0.9.0\" brings up the update screen, which is the next picture.
    OpenLogin(Record(0, "0.9.0"));
    Step(3);
    Picture("update");
    EXPECT_TRUE(Near(At("Canvas/UpdateVersion/Buttons/Play2", 230), pink));
    EXPECT_TRUE(Near(At("Canvas/UpdateVersion/Buttons/Play1", 230), Hex("#4B3378")));

    ASSERT_TRUE(Click("Canvas/UpdateVersion/Buttons/Play1"));
    Step(2);
    // Hidden by hand so that the login picture shows the screen beneath without the update screen
    // over it.
    runner_->Find("Canvas/UpdateVersion")->SetActive(false);
    Picture("login");
    EXPECT_TRUE(Near(At("Canvas/ButtonPlay", 230), pink));
    EXPECT_TRUE(Near(At("Canvas/Backdrop/Moon", -40, -40), Hex("#FFD45C")));

    ASSERT_TRUE(Click("Canvas/ButtonPlay"));
    Step();
    Picture("signin");
    EXPECT_TRUE(Near(At("DesktopSignIn/Panel/Cancel", 230), Hex("#4B3378")));
    // Without a name the sign-in button is greyed out, still pink beneath.
    EXPECT_FALSE(Near(At("DesktopSignIn/Panel/Confirm", 230), pink));
    // The field must be clicked first, so that the typed text goes to it.
    ASSERT_TRUE(Click("DesktopSignIn/Panel/Name"));
    events_->TextInput("Mia");
    // One frame lets the sign-in button react to the name before the picture is drawn.
    Step();
    Picture("signin_named");
    EXPECT_TRUE(Near(At("DesktopSignIn/Panel/Confirm", 230), pink));
}

}  // namespace
