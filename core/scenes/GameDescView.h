// GameDescView: the description screen of the first scene: what the game is,
// with links to the user agreement and the privacy policy (read in the
// GameAgreementView of m_GameAgreement). "Buttons/Play" goes on to "Login",
// "Buttons/Quit" only hides the screen. A player who has signed in on this
// device before ("LoginState" holds any text) goes on to "Login" at once.
#pragma once

#include "engine/Fields.h"
#include "engine/GameObject.h"

class GameDescView : public wf::Component {
public:
    wf::Ref<wf::GameObject> m_GameAgreement;

    static void Fields(wf::FieldList<GameDescView>& f);

    // Hides the screen and loads "Login".
    void Open();
    // Hides the screen; the scene stays.
    void Close();
    // The user agreement, the privacy policy.
    void Button1();
    void Button2();

protected:
    void Awake() override;
};
