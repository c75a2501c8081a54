// Button and toggle wiring by simulated clicks: every form hands over the
// values captured at wiring time after the click sound, labels come from the
// text catalogue, a rewiring replaces the old listener, toggles act only when
// switched on; the clearing forms, the looping sound and the information box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "core/scenes/GameControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "panels/UIControl.h"

namespace {

// The rects lie apart, so a click reaches one object. Texts and the icon have raycastTarget off,
// which leaves the click to the button beneath them. Cost keeps its label one level deeper, under
// Reward and next to an icon; Plain has an image but neither button nor toggle, for the cases
// where a part is missing.
constexpr const char* kButtons = R"(
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Button", "rect": {"anchoredPosition": [0, 300], "sizeDelta": [200, 80]},
       "components": [{"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Text", "components": [{"type": "Text", "fields": {"text": "old", "raycastTarget": false}}]}]},
      {"name": "Cost", "rect": {"anchoredPosition": [0, 150], "sizeDelta": [200, 80]},
       "components": [{"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Reward", "children": [
         {"name": "Text", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
         {"name": "Image", "components": [{"type": "Image", "fields": {"raycastTarget": false}}]}]}]},
      {"name": "Toggle", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [200, 80]},
       "components": [{"type": "Image"}, {"type": "Toggle"}]},
      {"name": "Plain", "rect": {"anchoredPosition": [0, -150], "sizeDelta": [200, 80]},
       "components": [{"type": "Image"}]},
      {"name": "Row0", "rect": {"anchoredPosition": [-200, -300], "sizeDelta": [100, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Row1", "rect": {"anchoredPosition": [0, -300], "sizeDelta": [100, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Row2", "rect": {"anchoredPosition": [200, -300], "sizeDelta": [100, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]}
    ]})";

// Scene with the sound controller and the canvas above. Callbacks write into calls_, events_
// simulates the clicks, and Sound tells which clip the click source is playing.
class ButtonWiring : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        LoadScene(std::string(kFeelControl) + "," + kButtons);
    }
    wf::GameObject* At(const std::string& path) { return runner_->Find("Canvas/" + path); }
    // The path must lead to an object with a Text; nothing is checked before it is read.
    std::string Label(const std::string& path) { return At(path)->GetComponent<wf::Text>()->GetText(); }
    // Clicks and gives what the callbacks recorded, then clears it.
    std::string Click(const std::string& path) {
        // Cleared before the click, so the returned text comes from this click alone and is empty
        // when no callback ran. calls_ itself keeps the value afterwards.
        calls_.clear();
        EXPECT_TRUE(events_.Click("Canvas/" + path)) << path;
        return calls_;
    }
    // Gives an empty string when the click source is silent, which the tests use to tell "no
    // sound" from a clip.
    std::string Sound() { return Playing(FeelManagerType::ClickAudioSource1); }
    std::string Text(TextType type) { return hub_->m_TextConfig.GetText(type); }

    std::string calls_;
    // Built together with the fixture, before SetUp runs, so runner_ must already exist once the
    // base class is constructed.
    wf::EventSystem events_{runner_->GetEngine()};
};

// One form of the wiring call: wire attaches it to the given object and lets the callback write
// into the given string, call is the text expected after a click, and labelled tells whether the
// form also sets the button's text.
struct WireCase {
    const char* name;
    std::function<void(wf::GameObject*, std::string&)> wire;
    const char* call;
    bool labelled;
};

TEST_F(ButtonWiring, EveryFormPlaysItsSoundThenCallsWithTheCapturedValues) {
    wf::GameObject* target = At("Plain");
    const TextType label = TextType::GuanBi;
    const AudioClipType s = AudioClipType::Coins;
    // Held by copy in the callbacks that use it, while the output string is held by reference and
    // must outlive the wiring.
    auto add = [](std::string& out, const std::string& v) { out += v; };
    // The lambdas write through o, which the loop binds to calls_, so Click can return what they
    // wrote. Each row captures values of its own, and a mixed-up or swapped argument shows in the
    // text, as in "1,2" against "2,1".
    const std::vector<WireCase> cases = {
        {"labelled", [&](auto* tr, auto& o) { ToolsManager::OnClickAddListener(tr, label, [&o] { o = "f"; }, s); }, "f", true},
        {"plain", [&](auto* tr, auto& o) { ToolsManager::OnClickAddListener(tr, [&o] { o = "f"; }, s); }, "f", false},
        {"int labelled", [&](auto* tr, auto& o) {
             // The callback is wrapped in its named type because a bare lambda would not say which
             // of the many overloads is meant.
             ToolsManager::OnClickAddListener(tr, label, CallbackFun2([&o, add](int v) { add(o, std::to_string(v)); }), 7, s);
         }, "7", true},
        {"int", [&](auto* tr, auto& o) {
             ToolsManager::OnClickAddListener(tr, CallbackFun2([&o, add](int v) { add(o, std::to_string(v)); }), 8, s);
         }, "8", false},
        {"two ints labelled", [&](auto* tr, auto& o) {
             ToolsManager::OnClickAddListener(tr, label, CallbackFun3([&o](int a, int b) { o = std::to_string(a) + "," + std::to_string(b); }), 1, 2, s);
         }, "1,2", true},
        {"two ints", [&](auto* tr, auto& o) {
             ToolsManager::OnClickAddListener(tr, CallbackFun3([&o](int a, int b) { o = std::to_string(a) + "," + std::to_string(b); }), 3, 4, s);
         }, "3,4", false},
        {"three ints", [&](auto* tr, auto& o) {
             ToolsManager::OnClickAddListener(tr, CallbackFun10([&o](int a, int b, int c) { o = std::to_string(a) + std::to_string(b) + std::to_string(c); }), 5, 6, 7, s);
         }, "567", false},
        {"view and object", [&](auto* tr, auto& o) {
             // The object arrives as a pointer and is read by name when the click comes, so it has
             // to be alive then; Plain stays in the scene throughout.
             ToolsManager::OnClickAddListener(tr, CallbackFun7([&o](ViewType vi, wf::GameObject* go) { o = NameOf(vi) + "," + go->Name(); }), ViewType::ChestView, target, s);
         }, "ChestView,Plain", false},
        {"unlock kind and id", [&](auto* tr, auto& o) {
             ToolsManager::OnClickAddListener(tr, CallbackFun9([&o](UnlockType t, int id) { o = NameOf(t) + "," + std::to_string(id); }), UnlockType::CumulativeLogin, 42, s);
         }, "CumulativeLogin,42", false},
        {"button kind", [&](auto* tr, auto& o) {
             ToolsManager::OnClickAddListener(tr, label, CallbackFunType([&o](FunType t) { o = NameOf(t); }), FunType::GameMusic, s);
         }, "GameMusic", true},
        {"object", [&](auto* tr, auto& o) {
             ToolsManager::OnClickAddListener(tr, label, CallbackFunGo([&o](wf::GameObject* go) { o = go->Name(); }), target, s);
         }, "Plain", true},
        {"object and id", [&](auto* tr, auto& o) {
             ToolsManager::OnClickAddListener(tr, label, CallbackFunGoID([&o](wf::GameObject* go, int v) { o = go->Name() + "," + std::to_string(v); }), target, 9, s);
         }, "Plain,9", true},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the label back, since a labelled case before this one has changed it; otherwise an
        // unlabelled form could not be seen to leave the text alone.
        At("Button/Text")->GetComponent<wf::Text>()->SetText("old");
        c.wire(At("Button"), calls_);
        EXPECT_EQ(Label("Button/Text"), c.labelled ? Text(label) : "old");
        // The cases share one button, so a count of 1 also shows that the listener of the case
        // before is gone.
        EXPECT_EQ(At("Button")->GetComponent<wf::Button>()->onClick.ListenerCount(), 1u);
        runner_->Step(30);  // the last sound has ended
        // Coins must be silent first, or the check after the click could be met by the sound of
        // the case before.
        ASSERT_EQ(Sound(), "");
        EXPECT_EQ(Click("Button"), c.call);
        // Read without a step in between: the sound already plays when the click returns.
        EXPECT_EQ(Sound(), "Coins");
    }
}

TEST_F(ButtonWiring, ARewiringReplacesTheListenerAndLoopIndicesStayApart) {
    int first = 0, second = 0;
    ToolsManager::OnClickAddListener(At("Button"), [&] { ++first; }, AudioClipType::Empty);
    // The second wiring uses the labelled form with Empty, so the replacement also works from one
    // form to another.
    ToolsManager::OnClickAddListener(At("Button"), TextType::Empty, [&] { ++second; }, AudioClipType::Empty);
    EXPECT_EQ(At("Button")->GetComponent<wf::Button>()->onClick.ListenerCount(), 1u);
    Click("Button");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Label("Button/Text"), "old") << "Empty leaves the label";
    EXPECT_EQ(Sound(), "") << "Empty is silent";

    // The index is handed over by value at wiring time. Had the callbacks shared the loop
    // variable, the rows could not report 0, 1 and 2 afterwards.
    for (int i = 0; i < 3; ++i) {
        ToolsManager::OnClickAddListener(At("Row" + std::to_string(i)),
                                         CallbackFun2([this](int v) { calls_ += std::to_string(v); }), i,
                                         AudioClipType::Empty);
    }
    // Clicking out of order ties each number to its row. Every Click returns its own string, so
    // the result is "201" in whatever order the operands are evaluated.
    EXPECT_EQ(Click("Row2") + Click("Row0") + Click("Row1"), "201");
}

TEST_F(ButtonWiring, MissingPartsAreLoggedAndNothingBreaks) {
    // Plain has no Button to wire, so the call logs the name of the object and leaves it as it
    // was.
    ToolsManager::OnClickAddListener(At("Plain"), [this] { calls_ = "x"; }, AudioClipType::Coins);
    EXPECT_TRUE(log_.Has("transform:Plain"));
    ToolsManager::OnClickToggleAddListener(At("Button"), [this] { calls_ = "x"; }, AudioClipType::Coins);
    EXPECT_TRUE(log_.Has("transform:Button")) << "a button is no toggle";
    // A null object is logged under the name null and handed back as null, so callers have to
    // check the result.
    EXPECT_EQ(ToolsManager::OnRemoveAllListeners(nullptr), nullptr);
    EXPECT_TRUE(log_.Has("transform:null"));

    // The toggle attempt above has already logged transform:Button. Without clearing, the check
    // after the click would pass on that old line.
    log_.Clear();
    // An empty callback is not refused at wiring time: the label is set and a listener is added,
    // and the missing function is noticed at the click.
    ToolsManager::OnClickAddListener(At("Button"), TextType::GuanBi, CallbackFun(), AudioClipType::Coins);
    EXPECT_EQ(Label("Button/Text"), Text(TextType::GuanBi)) << "wired as usual";
    Click("Button");
    EXPECT_TRUE(log_.Has("transform:Button")) << "a null callback logs on click";
    EXPECT_EQ(Sound(), "") << "and plays nothing";

    // Without the sound controller the callback still runs.
    runner_->GetEngine().DestroyImmediate(runner_->Find("FeelControl"));
    ASSERT_EQ(FeelControl::Instance, nullptr);
    ToolsManager::OnClickAddListener(At("Button"), [this] { calls_ = "silent"; }, AudioClipType::Coins);
    EXPECT_EQ(Click("Button"), "silent");
}

TEST_F(ButtonWiring, AToggleActsOnlyWhenSwitchedOn) {
    // The toggle starts switched off, so the first click switches it on. The "on" is simply the
    // text handed to the callback, not the state of the toggle.
    ToolsManager::OnClickToggleAddListener(At("Toggle"), CallbackFun8([this](const std::string& d) { calls_ += d; }),
                                           "on", AudioClipType::Sparkle);
    EXPECT_EQ(Click("Toggle"), "on");
    EXPECT_EQ(Sound(), "Sparkle");
    // Lets Sparkle end, so that the silence after switching off means no new sound was started.
    runner_->Step(30);
    EXPECT_EQ(Click("Toggle"), "") << "switched off";
    EXPECT_EQ(Sound(), "");
    EXPECT_EQ(Click("Toggle"), "on");
    EXPECT_EQ(Sound(), "Sparkle");

    // The third click left the toggle on and rewiring does not change that. The next click
    // therefore switches it off and calls nothing, and the one after it calls the new listener;
    // the rewirings below follow the same pattern.
    ToolsManager::OnClickToggleAddListener(At("Toggle"), CallbackFun2([this](int v) { calls_ = std::to_string(v); }), 4,
                                           AudioClipType::Empty);
    Click("Toggle");  // off
    EXPECT_EQ(Click("Toggle"), "4") << "only the new listener";
    ToolsManager::OnClickToggleAddListener(At("Toggle"), [this] { calls_ = "plain"; }, AudioClipType::Empty);
    Click("Toggle");
    EXPECT_EQ(Click("Toggle"), "plain");
    // The null object is only passed through; the callback ignores it and reports the view.
    ToolsManager::OnClickToggleAddListener(
        At("Toggle"), CallbackFun7([this](ViewType vi, wf::GameObject*) { calls_ = NameOf(vi); }),
        ViewType::BuffsView, nullptr, AudioClipType::Empty);
    Click("Toggle");
    EXPECT_EQ(Click("Toggle"), "BuffsView");

    // This form attaches nothing: it removes the listeners and returns the toggle for the caller
    // to wire.
    wf::Toggle* cleared = ToolsManager::OnClickToggleAddListener1(At("Toggle"));
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cleared->onValueChanged.ListenerCount(), 0u);
}

TEST_F(ButtonWiring, TheClearingFormsLabelAndReturnTheBareButton) {
    // Gives the button a listener first, so the count of 0 below shows a removal and not just an
    // untouched button.
    ToolsManager::OnClickAddListener(At("Cost"), [this] { calls_ = "old"; }, AudioClipType::Empty);
    wf::Button* cost = ToolsManager::OnClickAddListener1(At("Cost"), TextType::GuanBi);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->onClick.ListenerCount(), 0u);
    // The label is found under Reward here and directly under the button for Button below; the
    // call copes with both layouts.
    EXPECT_EQ(Label("Cost/Reward/Text"), Text(TextType::GuanBi));
    EXPECT_FALSE(At("Cost/Reward/Image")->ActiveSelf()) << "the currency icon hides behind a label";

    wf::Button* labelled = ToolsManager::OnClickAddListener1(At("Button"), TextType::GuanBi);
    ASSERT_NE(labelled, nullptr);
    EXPECT_EQ(Label("Button/Text"), Text(TextType::GuanBi));
    // The labelled call above hid the icon. It is shown again so the next check can tell whether
    // Empty leaves it alone.
    At("Cost/Reward/Image")->SetActive(true);
    ToolsManager::OnClickAddListener1(At("Cost"), TextType::Empty);
    EXPECT_TRUE(At("Cost/Reward/Image")->ActiveSelf()) << "no label, icon untouched";
    // Without a Button there is nothing to return, so both forms give null and the caller must
    // check before adding a listener.
    EXPECT_EQ(ToolsManager::OnClickAddListener1(At("Plain"), TextType::GuanBi), nullptr);
    EXPECT_EQ(ToolsManager::OnRemoveAllListeners(At("Plain")), nullptr);
}

TEST_F(ButtonWiring, ALoopingSoundJoinsAnObjectWithTheClickSettings) {
    // The settings reach the new source as a volume of 20 / 100 = 0.2 and, with the click setting
    // at 1, as mute. Muting does not stop it: the source still counts as playing.
    Player().SettingsMusicVolume = 20;
    Player().SettingsClickMusic = 1;
    wf::GameObject* plain = At("Plain");
    ToolsManager::AddMusicAudioSource(plain, AudioClipType::Rain);
    auto* source = plain->GetComponent<wf::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->Loop());
    EXPECT_TRUE(source->Mute());
    EXPECT_FLOAT_EQ(source->Volume(), 0.2f);
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "Rain");
    // Remembered to compare after the second call: a restart would start a new voice and change
    // the last one.
    const wf::VoiceId voice = null_->LastVoice();
    runner_->Step(100);
    EXPECT_TRUE(source->IsPlaying()) << "it loops";
    ToolsManager::AddMusicAudioSource(plain, AudioClipType::Rain);
    EXPECT_EQ(null_->LastVoice(), voice) << "a playing source is not restarted";
    // The second call reuses the source that is already there instead of adding another.
    EXPECT_EQ(plain->GetComponents<wf::AudioSource>().size(), 1u);
}

// The floating-text layer under the registry, the controller, a box and a target 300 right of the centre.
class InformationBox : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // The target is not under FloatingView but beside it, so placing the box goes through a
        // conversion between the two. Parents are stretched over the canvas and centred, which
        // keeps the expected positions in plain canvas units. The box starts inactive.
        LoadScene(R"({"name": "GameControl", "components": [{"type": "GameControl"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "UIControl", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
               "components": [{"type": "UIControl"}], "children": [
                {"name": "FloatingView", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [
                  {"name": "ItemNameInfo", "active": false, "rect": {"sizeDelta": [200, 60]},
                   "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]},
                {"name": "Target", "rect": {"anchoredPosition": [300, 0], "sizeDelta": [100, 40]}}]}]})");
        box_ = runner_->Find("Canvas/UIControl/FloatingView/ItemNameInfo");
        target_ = runner_->Find("Canvas/UIControl/Target");
    }
    wf::GameObject* box_ = nullptr;
    wf::GameObject* target_ = nullptr;
};

// A side to ask for, the local position expected for the box, and the text alignment, which faces
// the target for left and right.
struct PlaceCase {
    Direction dir;
    float x, y;
    wf::TextAnchor alignment;
};

TEST_F(InformationBox, TheBoxSitsBesideTheTargetOnTheAskedSide) {
    // Half the target plus half the box separates the centres. Sideways that is 50 + 100 = 150, so
    // x is 300 - 150 = 150 or 300 + 150 = 450; upwards and downwards it is 20 + 30 = 50 from y =
    // 0.
    for (PlaceCase c : {PlaceCase{Direction::left, 150, 0, wf::TextAnchor::MiddleRight},
                        PlaceCase{Direction::right, 450, 0, wf::TextAnchor::MiddleLeft},
                        PlaceCase{Direction::up, 300, 50, wf::TextAnchor::MiddleCenter},
                        PlaceCase{Direction::down, 300, -50, wf::TextAnchor::MiddleCenter}}) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        // Hidden again, so that the box being active afterwards is the work of this call.
        box_->SetActive(false);
        ToolsManager::ShowInfomationView(box_, target_, c.dir);
        EXPECT_TRUE(box_->ActiveSelf());
        EXPECT_FLOAT_EQ(box_->LocalPosition().x, c.x);
        EXPECT_FLOAT_EQ(box_->LocalPosition().y, c.y);
        EXPECT_EQ(box_->Find(wf::ObjectPath("Text"))->GetComponent<wf::Text>()->alignment, c.alignment);
        EXPECT_FLOAT_EQ(box_->Transform().localScale.x, 0.0f) << "pops in from nothing";
        // Twenty-five steps are enough for the growth to finish; the scale must then be exactly
        // full size.
        runner_->Step(25);
        EXPECT_FLOAT_EQ(box_->Transform().localScale.x, 1.0f);
    }
    EXPECT_EQ(ToolsManager::WorldPointToUILocalPoint({300, -20, 0}, nullptr), (wf::Vec2{300, -20}))
        << "no camera in the scene: world units are canvas units";
    box_->Transform().anchoredPosition = {7, 7};
    // 9 matches none of the four sides. The position set just above must survive, which shows that
    // it is not reset to the centre either.
    ToolsManager::ShowInfomationView(box_, target_, static_cast<Direction>(9));
    EXPECT_EQ(box_->Transform().anchoredPosition, (wf::Vec2{7, 7})) << "another side: shown, not placed";
}

TEST_F(InformationBox, WithoutTheControllerOrTheLayerNothingIsPlaced) {
    runner_->GetEngine().DestroyImmediate(runner_->Find("GameControl"));
    // Showing the box and placing it are separate: without the controller the call logs, the box
    // still becomes active, and its position stays at the start value.
    ToolsManager::ShowInfomationView(box_, target_, Direction::left);
    EXPECT_TRUE(log_.Contains("GameControl is null"));
    EXPECT_EQ(box_->Transform().anchoredPosition, (wf::Vec2{0, 0}));
    EXPECT_TRUE(box_->ActiveSelf());

    // Emptying the registry makes the lookup of the floating layer fail; the conversion then logs
    // the view's name and gives the zero point instead of a position.
    UIControl::Instance->m_ViewDic = {};
    EXPECT_EQ(ToolsManager::WorldPointToUILocalPoint({10, 10, 0}, nullptr), (wf::Vec2{0, 0}));
    EXPECT_TRUE(log_.Has("ViewType:FloatingView"));
}

}  // namespace
