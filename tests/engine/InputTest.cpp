// Hit-testing order, pointer event sequences and the pressable widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace wf::test {
namespace {

// Writes every pointer event it hears as "<object>.<event>".
class PointerLog : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    // The list is a function-local static, so every PointerLog in the scene appends to the same
    // one and events on different objects keep their relative order. It also outlives a single
    // test, which is why the fixture empties it.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }

private:
    // An entry is the owning object's name, a dot and the event, so a press heard by the object
    // "Panel" is logged as "Panel.down". Two logging objects with the same name could not be told
    // apart.
    void Note(const char* what) { Lines().push_back(Owner().Name() + "." + what); }
};

class InputTest : public UiTest {
protected:
    InputTest() {
        // The scene JSON names component types by string, so this has to run before a test loads a
        // canvas that contains "PointerLog".
        ComponentRegistry::Register<PointerLog>("PointerLog");
        PointerLog::Lines().clear();
    }
    // A miss becomes "-", which lets the expectations below compare plain strings without a null
    // check at each call.
    std::string HitName(Vec2 at) {
        GameObject* hit = events.Raycast(at);
        return hit ? hit->Name() : "-";
    }
};

// This image is what makes a box something the pointer can hit. Box puts it first in the component
// list.
constexpr const char* kBox = R"({"type": "Image", "fields": {"color": "#FFFFFF"}})";

// The pieces are spliced in as raw JSON. rect is a complete object, extra follows the image
// directly and so must start with a comma, and children is the inside of the array without its
// brackets. Several boxes are joined by the caller with "," between them.
std::string Box(const std::string& name, const std::string& rect, const std::string& extra = "", const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "rect": )" + rect + R"(, "components": [)" + kBox + extra + R"(], "children": [)" +
           children + "]}";
}

// The canvas is 720 by 1280 with its centre at (360, 640). Back covers x 160..560 and y 440..840,
// Child x 260..460, Front x 460..560 with y 590..690, and Ghost x 180..240. Glass and Hidden come
// later and cover the whole canvas, so either would win every case if it took part in hit testing.
TEST_F(InputTest, HitTestingFindsTheTopmostTarget) {
    const std::string centred = R"({"sizeDelta": [200, 200]})";
    LoadCanvas(Box("Back", R"({"sizeDelta": [400, 400]})", "", Box("Child", centred)) + "," +
               Box("Front", R"({"sizeDelta": [100, 100], "anchoredPosition": [150, 0]})") + "," +
               // Not a raycast target: the pointer goes through it.
               R"({"name": "Glass", "rect": {"sizeDelta": [720, 1280]}, "components": [{"type": "Image", "fields": {"raycastTarget": false}}]},)" +
               // A group that lets raycasts through, and a hidden box.
               Box("Ghost", R"({"sizeDelta": [60, 60], "anchoredPosition": [-150, 0]})", R"(, {"type": "CanvasGroup", "fields": {"blocksRaycasts": false}})") +
               "," + R"({"name": "Hidden", "active": false, "rect": {"sizeDelta": [720, 1280]}, "components": [)" + kBox + "]}");
    struct Case {
        Vec2 at;
        const char* expected;
    };
    // The third point, (540, 790), is right of Child and above Front, which leaves only Back. The
    // fourth, (210, 640), is the middle of Ghost and still yields Back. The last lies under Glass
    // and Hidden alone, so nothing is hit.
    const Case cases[] = {
        {{360, 640}, "Child"},  // a child draws over its parent
        {{360 + 150, 640}, "Front"},  // a later sibling draws over earlier ones
        {{360 + 180, 640 + 150}, "Back"},
        {{360 - 150, 640}, "Back"},  // through the ghost
        {{10, 10}, "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(HitName(c.at), c.expected) << c.at.x << "," << c.at.y;
    std::vector<GameObject*> all = events.RaycastAll({360, 640});
    // The size is asserted, not just expected, because the next line indexes the second element.
    // The list runs from the topmost hit downwards: Child, then the parent it is drawn over.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Name(), "Back");
}

// Window covers x 310..410 and its child Wide x 160..560. At x 400 both contain the point and the
// child wins. At x 510 the point is inside Wide's own rect but outside the mask, so the hit is
// dropped altogether.
TEST_F(InputTest, MasksHideWhatTheyClipFromThePointer) {
    LoadCanvas(Box("Window", R"({"sizeDelta": [100, 100]})", R"(, {"type": "RectMask"})",
                   Box("Wide", R"({"sizeDelta": [400, 50]})")));
    EXPECT_EQ(HitName({360 + 40, 640}), "Wide");
    EXPECT_EQ(HitName({360 + 150, 640}), "-");
}

TEST_F(InputTest, PressAndReleaseSendDownUpClickInOrder) {
    LoadCanvas(Box("Panel", R"({"sizeDelta": [400, 400]})", R"(, {"type": "PointerLog"})",
                   Box("Label", R"({"sizeDelta": [100, 100]})")));
    // The label has no handler: its parent hears the events.
    events.PointerDown({360, 640});
    events.PointerUp({360, 640});
    // The click follows the up, and the exit comes last because lifting the pointer ends the hover
    // too. The enter comes first although the pointer never moved there beforehand: the press
    // itself starts the hover.
    EXPECT_EQ(PointerLog::Lines(), (std::vector<std::string>{"Panel.enter", "Panel.down", "Panel.up", "Panel.click", "Panel.exit"}));
}

// A covers x 210..310 and B x 410..510. The up goes to A, which took the press, even though the
// pointer is over B by then. B hears only the hover events, and neither object gets a click.
TEST_F(InputTest, ReleasingElsewhereIsNoClick) {
    LoadCanvas(Box("A", R"({"sizeDelta": [100, 100], "anchoredPosition": [-100, 0]})", R"(, {"type": "PointerLog"})") + "," +
               Box("B", R"({"sizeDelta": [100, 100], "anchoredPosition": [100, 0]})", R"(, {"type": "PointerLog"})"));
    events.dragThreshold = 1000;  // keep it a press, not a drag
    events.PointerDown({260, 640});
    events.PointerMove({460, 640});
    events.PointerUp({460, 640});
    EXPECT_EQ(PointerLog::Lines(), (std::vector<std::string>{"A.enter", "A.down", "A.exit", "B.enter", "A.up", "B.exit"}));
}

// The moves end 5, 20 and 30 units from the press, against a threshold of 10. The first is silent,
// the second sends both begin and the first drag, and the third sends one more drag. On release,
// up comes before end, and no click is sent.
TEST_F(InputTest, ADragBeginsPastTheThresholdAndCancelsTheClick) {
    LoadCanvas(Box("Pad", R"({"sizeDelta": [400, 400]})", R"(, {"type": "PointerLog"})"));
    events.dragThreshold = 10;
    events.PointerDown({360, 640});
    events.PointerMove({365, 640});  // under the threshold
    events.PointerMove({380, 640});
    events.PointerMove({390, 640});
    events.PointerUp({390, 640});
    EXPECT_EQ(PointerLog::Lines(), (std::vector<std::string>{"Pad.enter", "Pad.down", "Pad.begin", "Pad.drag", "Pad.drag",
                                                             "Pad.up", "Pad.end", "Pad.exit"}));
}

TEST_F(InputTest, ButtonListenersAndInteractability) {
    LoadCanvas(Box("Group", R"({"sizeDelta": [720, 1280]})", R"(, {"type": "CanvasGroup"})",
                   Box("Button", R"({"sizeDelta": [200, 80]})", R"(, {"type": "Button"})")));
    auto* button = Get<Button>("Canvas/Group/Button");
    int clicks = 0, others = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // AddListener returns an id, which is the handle for removing this one listener later while
    // the first stays attached.
    uint64_t other = button->onClick.AddListener([&] { ++others; });
    EXPECT_TRUE(events.Click("Canvas/Group/Button"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(others, 1);

    button->onClick.RemoveListener(other);
    button->SetInteractable(false);
    // The result of Click is not looked at here. What counts is that the listener stays silent, so
    // clicks is still 1.
    events.Click("Canvas/Group/Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->Target()->stateTint, button->disabledColor);

    button->SetInteractable(true);
    // The button's own flag is on again at this point. Switching off the group above it is enough
    // to make IsInteractable false and to block the click.
    Get<CanvasGroup>("Canvas/Group")->interactable = false;
    events.Click("Canvas/Group/Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());

    Get<CanvasGroup>("Canvas/Group")->interactable = true;
    button->onClick.RemoveAllListeners();
    // Adding ten instead of one shows which listeners ran: 1 + 10 = 11, where a surviving first
    // listener would have made it 12.
    button->onClick.AddListener([&] { clicks += 10; });
    events.Click("Canvas/Group/Button");
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(others, 1);
    // A path that leads to no object makes Click return false.
    EXPECT_FALSE(events.Click("Canvas/Nowhere"));
}

// Tint is centred on x 160 and Swap on x 560, the points pressed below. No frame is stepped
// between an input call and its check, so the state has to show at once.
TEST_F(InputTest, ButtonStatesTintOrSwapSprites) {
    LoadCanvas(Box("Tint", R"({"sizeDelta": [100, 100], "anchoredPosition": [-200, 0]})", R"(, {"type": "Button"})") + "," +
               Box("Swap", R"({"sizeDelta": [100, 100], "anchoredPosition": [200, 0]})",
                   R"(, {"type": "Button", "fields": {"transition": "SpriteSwap", "pressedSprite": "Art/Down", "disabledSprite": "Art/Off"}})"));
    auto* tint = Get<Button>("Canvas/Tint");
    events.PointerDown({160, 640});
    EXPECT_EQ(tint->CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(tint->Target()->stateTint, tint->pressedColor);
    events.PointerUp({160, 640});
    EXPECT_EQ(tint->Target()->stateTint, tint->selectedColor);  // the last pressed stays selected

    auto* swap = Get<Button>("Canvas/Swap");
    auto* image = Get<Image>("Canvas/Swap");
    events.PointerDown({560, 640});
    EXPECT_EQ(image->ShownKey(), "Art/Down");
    events.PointerUp({560, 640});
    swap->SetInteractable(false);
    // The disabled sprite appears as soon as the flag changes, with no pointer event needed.
    EXPECT_EQ(image->ShownKey(), "Art/Off");
}

// Membership comes from each toggle's "group" path. C is the one that starts on. Only A has a
// graphic, and that image is no raycast target, so it does not take the pointer from the toggle
// beneath it.
constexpr const char* kToggles = R"(
  {"name": "Group", "components": [{"type": "ToggleGroup"}], "rect": {"sizeDelta": [720, 100]}, "children": [
    {"name": "A", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [-200, 0]}, "components": [{"type": "Image"},
       {"type": "Toggle", "fields": {"group": "Canvas/Group", "graphic": "Canvas/Group/A/Check"}}],
     "children": [{"name": "Check", "components": [{"type": "Image", "fields": {"raycastTarget": false}}]}]},
    {"name": "B", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}, {"type": "Toggle", "fields": {"group": "Canvas/Group"}}]},
    {"name": "C", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [200, 0]}, "components": [{"type": "Image"},
       {"type": "Toggle", "fields": {"group": "Canvas/Group", "isOn": true}}]}
  ]})";

TEST_F(InputTest, ToggleGroupKeepsExactlyOneOn) {
    LoadCanvas(kToggles);
    auto* a = Get<Toggle>("Canvas/Group/A");
    auto* b = Get<Toggle>("Canvas/Group/B");
    auto* c = Get<Toggle>("Canvas/Group/C");
    auto* group = Get<ToggleGroup>("Canvas/Group");
    std::vector<std::string> changes;
    for (auto [name, t] : {std::pair{"A", a}, std::pair{"B", b}, std::pair{"C", c}}) {
        // The init-capture turns the name into a std::string owned by the listener, which also
        // makes the concatenation with "+" or "-" possible.
        t->onValueChanged.AddListener([&changes, name = std::string(name)](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    }
    // C was switched on while loading, before the listeners were added, so the change list is
    // still empty here.
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{c});

    events.Click("Canvas/Group/A");
    EXPECT_TRUE(a->IsOn());
    EXPECT_FALSE(c->IsOn());
    EXPECT_TRUE(Get<Image>("Canvas/Group/A/Check")->Enabled());
    // The toggle that loses its place reports before the one that takes it.
    EXPECT_EQ(changes, (std::vector<std::string>{"C-", "A+"}));

    // Clicking the one that is on leaves it on.
    events.Click("Canvas/Group/A");
    EXPECT_TRUE(a->IsOn());

    // A programmatic switch is heard too, and turns the other off.
    changes.clear();
    b->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"}));
    EXPECT_FALSE(Get<Image>("Canvas/Group/A/Check")->Enabled());

    changes.clear();
    // The silence covers the whole switch: B goes off as a result, and its listener is not called
    // either.
    c->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{c});

    // With switching off allowed, a click on the toggle that is on turns it off and the group may
    // end up empty. Before this line the same kind of click on A changed nothing.
    group->allowSwitchOff = true;
    events.Click("Canvas/Group/C");
    EXPECT_FALSE(group->AnyTogglesOn());
}

// Neither toggle sets isOn, and the group does not allow switching off, so it has to choose one
// itself. X, the first child, is already on when LoadCanvas returns.
TEST_F(InputTest, AStrictGroupWithNothingOnTurnsTheFirstOn) {
    LoadCanvas(R"({"name": "G", "components": [{"type": "ToggleGroup"}], "children": [
        {"name": "X", "components": [{"type": "Toggle", "fields": {"group": "Canvas/G"}}]},
        {"name": "Y", "components": [{"type": "Toggle", "fields": {"group": "Canvas/G"}}]}]})");
    EXPECT_TRUE(Get<Toggle>("Canvas/G/X")->IsOn());
    EXPECT_FALSE(Get<Toggle>("Canvas/G/Y")->IsOn());
}

TEST_F(InputTest, ALoneToggleFlipsEachClick) {
    LoadCanvas(Box("T", R"({"sizeDelta": [100, 100]})", R"(, {"type": "Toggle"})"));
    auto* t = Get<Toggle>("Canvas/T");
    std::vector<bool> heard;
    t->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    events.Click("Canvas/T");
    events.Click("Canvas/T");
    // The toggle starts off, so the first click reports true. Without a group nothing stops the
    // second click from turning it off again.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The slider is 400 wide and centred on x 360, so it runs from x 160 to 560. A press at 260 gives
// 100 / 400 = 0.25 and a move to 460 gives 300 / 400 = 0.75. At x 900 the pointer has left the
// slider, but the drag goes on and the value is held at 1.
TEST_F(InputTest, SliderFollowsThePointerAndCanBeSetSilently) {
    LoadCanvas(Box("S", R"({"sizeDelta": [400, 40]})", R"(, {"type": "Slider", "fields": {"fillRect": "Canvas/S/Fill"}})",
                   R"({"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}})"));
    auto* slider = Get<Slider>("Canvas/S");
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    events.PointerDown({160 + 100, 640});  // a quarter along
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    events.PointerMove({160 + 300, 640});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    events.PointerMove({900, 640});
    EXPECT_EQ(slider->Value(), 1.0f);
    events.PointerUp({900, 640});
    // The press and the two moves each changed the value. The release at the same spot adds no
    // fourth call.
    EXPECT_EQ(heard.size(), 3u);
    // Fill has a zero sizeDelta, so its width comes from its anchors alone, and the slider drives
    // it by writing anchorMax.x.
    EXPECT_EQ(Find("Canvas/S/Fill")->Transform().anchorMax.x, 1.0f);

    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(Find("Canvas/S/Fill")->Transform().anchorMax.x, 0.5f);
    // A value that is not a number ends up as 0, and one above the range is clamped to 1.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0.0f);
    slider->SetValue(7);
    EXPECT_EQ(slider->Value(), 1.0f);
}

// Typing goes to whichever field has focus, so the text sent before the click is lost and the hint
// stays visible.
TEST_F(InputTest, InputFieldTakesTypingWhileFocused) {
    LoadCanvas(Box("Field", R"({"sizeDelta": [400, 60]})",
                   R"(, {"type": "InputField", "fields": {"textComponent": "Canvas/Field/Text", "placeholder": "Canvas/Field/Hint", "characterLimit": 8}})",
                   R"({"name": "Text", "components": [{"type": "Text"}]}, {"name": "Hint", "components": [{"type": "Text", "fields": {"text": "Code"}}]})") +
               "," + Box("Elsewhere", R"({"sizeDelta": [100, 100], "anchoredPosition": [0, 300]})"));
    auto* field = Get<InputField>("Canvas/Field");
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    events.TextInput("ignored");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(Find("Canvas/Field/Hint")->ActiveSelf());

    events.Click("Canvas/Field");
    EXPECT_TRUE(field->IsFocused());
    // Focus alone hides the hint, even though the field is still empty.
    EXPECT_FALSE(Find("Canvas/Field/Hint")->ActiveSelf());
    events.TextInput("<b>糖");
    events.TextInput("\x01" "果abcdef");  // control characters are dropped, the rest cut at the limit
    // The limit of 8 counts characters, not UTF-8 bytes. "<b>糖" takes four, which leaves room for
    // 果, a, b and c, so "def" is cut off.
    EXPECT_EQ(field->GetText(), "<b>糖果abc");
    events.KeyDown(Key::Backspace);
    EXPECT_EQ(field->GetText(), "<b>糖果ab");
    auto* shown = Get<Text>("Canvas/Field/Text");
    EXPECT_FALSE(shown->richText);  // typed markup stays literal
    // The trailing bar is the caret. It is part of what the text component shows while the field
    // has focus, never of the field's own text, and it is gone again once focus moves on.
    EXPECT_EQ(shown->GetText(), "<b>糖果ab|");

    events.Click("Canvas/Elsewhere");  // focus moves away
    EXPECT_FALSE(field->IsFocused());
    // Losing focus ends the edit and reports the final text exactly once. Individual keystrokes
    // were not reported here.
    EXPECT_EQ(ended, std::vector<std::string>{"<b>糖果ab"});
    EXPECT_EQ(shown->GetText(), "<b>糖果ab");
    events.TextInput("x");
    EXPECT_EQ(field->GetText(), "<b>糖果ab");
}

}  // namespace
}  // namespace wf::test
