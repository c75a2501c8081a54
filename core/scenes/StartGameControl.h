// StartGameControl: the StartGame scene's screen: the version line with the
// player id and, when the player state cannot be loaded, the error letter with
// its code (1: no usable reply, 2: a stored state that cannot be read) and its
// three buttons: quit, open the community link, delete the server data.
//
// Until the scene has text widgets, the texts the screen shows are kept here
// (m_Desc, ErrorCode(), LetterTexts()) and the buttons are these methods.
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/GameObject.h"

class StartGameControl : public wf::Component {
public:
    static StartGameControl* Instance;

    // The error letter; hidden when the controller wakes.
    wf::Ref<wf::GameObject> m_Letter;
    // The version line: "Version:" + version + "\n" + player id.
    std::string m_Desc;

    static void Fields(wf::FieldList<StartGameControl>& f) { f.Add("m_Letter", &StartGameControl::m_Letter); }

    // Shows the letter with `value` as its code; a second call replaces the code.
    void ShowLetter(int value);
    bool IsLetterShown() const;
    // The text of the letter's "ErrorCode".
    const std::string& ErrorCode() const { return m_ErrorCode; }

    struct Texts {
        std::string title;
        std::string message;  // empty for a code without its own explanation
        std::string quit;
        std::string community;
        std::string del;
    };
    // The letter's texts in the player's language.
    Texts LetterTexts() const;

    // "ButtonPlay": quits the application.
    void ButtonPlay();
    // "Buttons/Play1": opens the community link.
    void ButtonPlay1();
    // "Buttons/Play2": deletes the player's data on the server.
    void ButtonPlay2();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string m_ErrorCode;
    int m_Code = 0;
};
