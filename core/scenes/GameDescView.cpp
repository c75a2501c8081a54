/*
 * Awake wires the buttons and fills the texts from the catalogue, then leaves for the login scene
 * at once when a login state is stored. The play button and that shortcut share Open, so both hide
 * the screen before the scene load. The two link buttons differ in the flag they pass to the
 * agreement view.
 */
#include "core/scenes/GameDescView.h"

#include "core/net/LoginControl.h"
#include "core/scenes/GameAgreementView.h"
#include "core/view/SceneButtons.h"
#include "core/tools/ToolsManager.h"
#include "engine/Handle.h"
#include "engine/Settings.h"

void GameDescView::Fields(wf::FieldList<GameDescView>& f) { f.Add("m_GameAgreement", &GameDescView::m_GameAgreement); }

void GameDescView::Awake() {
    wf::GameObject* self = &Owner();
    // Binds a member function to this view, so the Wire calls below differ in path, action and
    // sound.
    auto run = [this](void (GameDescView::*action)()) { return SceneButtons::Bound(this, action); };
    SceneButtons::Wire(self, "Buttons/Quit", run(&GameDescView::Close), AudioClipType::ButtonSoft);
    SceneButtons::Wire(self, "Buttons/Play", run(&GameDescView::Open), AudioClipType::ButtonPlay);
    SceneButtons::Wire(self, "Button1", run(&GameDescView::Button1), AudioClipType::ButtonClick);
    SceneButtons::Wire(self, "Button2", run(&GameDescView::Button2), AudioClipType::ButtonClick);
    SceneButtons::SetText(self, "Title", SceneButtons::Catalogue(ScreenText::DescTitle));
    SceneButtons::SetText(self, "Desc", SceneButtons::Catalogue(ScreenText::DescBody));
    SceneButtons::SetText(self, "Button1/Text", SceneButtons::Catalogue(ScreenText::AgreementLink));
    SceneButtons::SetText(self, "Button2/Text", SceneButtons::Catalogue(ScreenText::PrivacyLink));
    SceneButtons::SetText(self, "Buttons/Play/Text", SceneButtons::Catalogue(ScreenText::Play));
    SceneButtons::SetText(self, "Buttons/Quit/Text", SceneButtons::Catalogue(ScreenText::Quit));
    // Kept last: Open hides this object and requests the next scene, so the wiring is complete by
    // then.
    if (!wf::Settings::Shared().GetString(LoginControl::kLoginStateKey).empty()) Open();
}

void GameDescView::Open() {
    Owner().SetActive(false);
    ToolsManager::LoadScene("Login");
}

void GameDescView::Close() { Owner().SetActive(false); }

void GameDescView::Button1() {
    // An unset reference, or a target without the component, gives a null view and the press does
    // nothing.
    if (GameAgreementView* view = m_GameAgreement ? m_GameAgreement->GetComponent<GameAgreementView>() : nullptr) view->Show(1);
}

void GameDescView::Button2() {
    if (GameAgreementView* view = m_GameAgreement ? m_GameAgreement->GetComponent<GameAgreementView>() : nullptr) view->Show(2);
}
