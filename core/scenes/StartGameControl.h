// StartGameControl: the StartGame scene's screen: the version line with the
// player id and, when the player state cannot be loaded, the error letter with
// its code (1: no usable reply, 2: a stored state that cannot be read) and its
// three buttons: quit, open the community link, delete the server data.
//
// The letter's widgets are found by path under m_Letter: "Title", "Desc",
// "ErrorCode" (Text), and the buttons "ButtonPlay", "Buttons/Play1",
// "Buttons/Play2", each with its label in the child "Text". A missing widget
// leaves that text unshown; the texts stay readable through the accessors.
#pragma once

#include <string>

#include "core/view/ViewPort.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"

namespace wf {
class Text;
}

class StartGameControl : public wf::Component {
    // The rules' screen while the start scene lives and no fuller one is
    // installed: only its letter shows.
    class LetterPort final : public ViewPort {
    public:
        explicit LetterPort(StartGameControl& owner) : m_Owner(owner) {}
        void ShowLetter(int code) override { m_Owner.ShowLetter(code); }

    private:
        StartGameControl& m_Owner;
    };

public:
    static StartGameControl* Instance;

    // The error letter; hidden when the controller wakes.
    wf::Ref<wf::GameObject> m_Letter;
    // The version line's widget: "Version:" + version + "\n" + player id.
    wf::Ref<wf::Text> m_Desc;

    static void Fields(wf::FieldList<StartGameControl>& f);

    // Shows the letter with `value` as its code; a second call replaces the code.
    void ShowLetter(int value);
    bool IsLetterShown() const;
    // The text of the letter's "ErrorCode".
    const std::string& ErrorCode() const { return m_ErrorCode; }
    // The version line as written when the controller started.
    const std::string& VersionLine() const { return m_VersionLine; }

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
    void WireButtons();
    // Writes LetterTexts() and the code into the letter's widgets.
    void FillLetter();

    std::string m_ErrorCode;
    std::string m_VersionLine;
    int m_Code = 0;
    LetterPort m_Port{*this};
};
