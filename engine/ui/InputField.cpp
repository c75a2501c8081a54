/*
 * Turns keyboard input into edits of `text` while the field is focused. Gaining the selection
 * leads to ActivateInputField, and losing it or being disabled leads to DeactivateInputField;
 * between the two, `focused_` lets OnTextInput and OnKey through. Both edit through SetText, which
 * limits, stores, redraws and then notifies the listeners.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/input/EventSystem.h"
#include "engine/ui/RichText.h"

namespace wf {

namespace {
// Cuts `s` to `limit` code points (0: no limit).
std::string Limited(const std::string& s, int limit) {
    if (limit <= 0) return s;
    std::u32string cps = richtext::Decode(s);
    if (cps.size() <= static_cast<size_t>(limit)) return s;
    std::string out;
    for (size_t i = 0; i < static_cast<size_t>(limit); ++i) richtext::AppendUtf8(out, cps[i]);
    return out;
}
}  // namespace

void InputField::Fields(FieldList<InputField>& f) {
    AddSelectableFields(f);
    f.Add("text", &InputField::text).Add("characterLimit", &InputField::characterLimit);
    f.Add("textComponent", &InputField::textComponent).Add("placeholder", &InputField::placeholder);
}

void InputField::Awake() {
    if (Text* t = textComponent.Get()) t->richText = false;
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::SetText(std::string value) {
    value = Limited(value, characterLimit);
    // Compared after the cut, so input past the limit changes nothing and fires no event: with
    // limit 3 and "abc", typing d gives "abc" again.
    if (value == text) return;
    text = std::move(value);
    Show();
    onValueChanged.Invoke(text);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // Set before SetSelected, so an OnSelect that it triggers returns at the guard above.
    focused_ = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    if (EventSystem* events = EventSystem::Current(); events && events->Selected() != &Owner()) events->SetSelected(&Owner());
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a nested call returns at once and onEndEdit fires once per edit.
    focused_ = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    Show();
    onEndEdit.Invoke(text);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_) return;
    std::string typed;
    for (char32_t c : richtext::Decode(utf8)) {
        if (c >= 0x20 && c != 0x7F) richtext::AppendUtf8(typed, c);  // no control characters
    }
    SetText(text + typed);
}

void InputField::OnKey(Key key) {
    if (!focused_) return;
    if (key == Key::Backspace && !text.empty()) {
        // Cut by code points, so a multi-byte character goes whole.
        std::u32string cps = richtext::Decode(text);
        cps.pop_back();
        std::string shorter;
        for (char32_t c : cps) richtext::AppendUtf8(shorter, c);
        SetText(shorter);
    } else if (key == Key::Return || key == Key::Escape) {
        // Escape keeps the typed text, just as Return does. Clearing the selection ends the edit
        // through OnDeselect; the direct call serves when this object is not the selected one.
        if (EventSystem* events = EventSystem::Current(); events && events->Selected() == &Owner()) {
            events->SetSelected(nullptr);
        } else {
            DeactivateInputField();
        }
    }
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) t->SetText(focused_ ? text + "|" : text);
    if (GameObject* p = placeholder.Get()) p->SetActive(text.empty() && !focused_);
}

}  // namespace wf
