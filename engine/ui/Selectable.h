// Selectable: the shared behaviour of pressable widgets (Button, Toggle, Slider,
// InputField): interactable, and a visual state (normal, highlighted, pressed,
// selected, disabled) shown on a target graphic either as a colour tint or by
// swapping the target image's sprite. Not interactable when `interactable` is off
// or a CanvasGroup above says so; then it ignores the pointer.
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Graphic.h"

namespace wf {

enum class Transition { None, ColorTint, SpriteSwap };

template <>
struct FieldTraits<Transition> {
    static constexpr const char* kExpected = "one of None, ColorTint, SpriteSwap";
    static bool Read(Transition& out, const JsonValue& v);
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // default: the object's own graphic
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{1, 1, 1, 0.4f};
    std::string highlightedSprite, pressedSprite, selectedSprite, disabledSprite;

    template <typename C>
    static void AddSelectableFields(FieldList<C>& f) {
        f.template Add<bool>("interactable", &C::interactable).template Add<Transition>("transition", &C::transition);
        f.template Add<Ref<Graphic>>("targetGraphic", &C::targetGraphic);
        f.template Add<Color>("normalColor", &C::normalColor).template Add<Color>("highlightedColor", &C::highlightedColor);
        f.template Add<Color>("pressedColor", &C::pressedColor).template Add<Color>("selectedColor", &C::selectedColor);
        f.template Add<Color>("disabledColor", &C::disabledColor);
        f.template Add<std::string>("highlightedSprite", &C::highlightedSprite);
        f.template Add<std::string>("pressedSprite", &C::pressedSprite);
        f.template Add<std::string>("selectedSprite", &C::selectedSprite);
        f.template Add<std::string>("disabledSprite", &C::disabledSprite);
    }

    void SetInteractable(bool value);
    // Interactable here and allowed by every canvas group above.
    bool IsInteractable() const;
    State CurrentState() const;
    Graphic* Target() const;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    void Update() override { ApplyState(); }
    void ApplyState();

    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
};

}  // namespace wf
