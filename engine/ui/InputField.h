// InputField: editable one-line text. Pressing it selects it (focus); while
// focused it takes keyboard text (SDL text input is on), Backspace deletes the last
// character, Return ends the edit. The text is shown in `textComponent` literally
// (markup typed by the user is not interpreted) with a caret while focused, and
// `placeholder` shows while the text is empty. characterLimit 0: no limit.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace wf {

class InputField : public Selectable, public TextInputHandler {
public:
    std::string text;
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    static void Fields(FieldList<InputField>& f);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    bool IsFocused() const { return focused_; }
    // Focus and keyboard; focusing selects it in the event system.
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(Key key) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Show();
    bool focused_ = false;
};

}  // namespace wf
