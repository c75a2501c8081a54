/*
 * Runs the start screen and its error letter. Waking registers the instance and the view port and
 * hides the letter; starting wires the buttons, fills the letter and writes the version line.
 * ShowLetter, called directly or through the port, stores a code, refills the letter and then
 * shows it. Destruction takes back both registrations.
 */
#include "core/scenes/StartGameControl.h"

#include <functional>

#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/view/SceneButtons.h"
#include "engine/Application.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "tables/GameConfig.h"

StartGameControl* StartGameControl::Instance = nullptr;

void StartGameControl::Fields(wf::FieldList<StartGameControl>& f) {
    f.Add("m_Letter", &StartGameControl::m_Letter).Add("m_Desc", &StartGameControl::m_Desc);
}

void StartGameControl::Awake() {
    Instance = this;
    InstallFallbackViews(&m_Port);
    if (m_Letter) m_Letter->SetActive(false);
}

void StartGameControl::Start() {
    WireButtons();
    FillLetter();
    const std::string id = UserControl::Instance ? UserControl::Instance->GetGUID() : std::string();
    // The id sits on its own second line; without a UserControl that line is empty.
    m_VersionLine = "Version:" + wf::Application::Version() + "\n" + id;
    if (m_Desc) m_Desc->SetText(m_VersionLine);
}

void StartGameControl::OnDestroy() {
    // The check keeps a controller that is destroyed late from clearing the pointer of one that
    // woke after it.
    if (Instance == this) Instance = nullptr;
    UninstallViews(&m_Port);
}

void StartGameControl::WireButtons() {
    // The buttons may outlive the controller (the letter can sit anywhere).
    auto run = [this](void (StartGameControl::*action)()) { return SceneButtons::Bound(this, action); };
    wf::GameObject* letter = m_Letter.Get();
    SceneButtons::Wire(letter, "ButtonPlay", run(&StartGameControl::ButtonPlay), AudioClipType::Empty);
    SceneButtons::Wire(letter, "Buttons/Play1", run(&StartGameControl::ButtonPlay1), AudioClipType::Empty);
    SceneButtons::Wire(letter, "Buttons/Play2", run(&StartGameControl::ButtonPlay2), AudioClipType::Empty);
}

void StartGameControl::FillLetter() {
    wf::GameObject* letter = m_Letter.Get();
    if (!letter) return;
    const Texts texts = LetterTexts();
    SceneButtons::SetText(letter, "Title", texts.title);
    SceneButtons::SetText(letter, "Desc", texts.message);
    SceneButtons::SetText(letter, "ErrorCode", m_ErrorCode);
    SceneButtons::SetText(letter, "ButtonPlay/Text", texts.quit);
    SceneButtons::SetText(letter, "Buttons/Play1/Text", texts.community);
    SceneButtons::SetText(letter, "Buttons/Play2/Text", texts.del);
}

void StartGameControl::ShowLetter(int value) {
    // Both members must be set before FillLetter, which reads them. Code 1 gives the Config62
    // message and "1" in "ErrorCode"; code 2 gives an empty message and "2".
    m_Code = value;
    m_ErrorCode = std::to_string(value);
    FillLetter();
    if (m_Letter) m_Letter->SetActive(true);
}

bool StartGameControl::IsLetterShown() const { return m_Letter && m_Letter->ActiveSelf(); }

StartGameControl::Texts StartGameControl::LetterTexts() const {
    // Without the catalogues each text is empty, so FillLetter blanks the labels while the error
    // code still shows.
    if (!GameConfig::Instance) return {};
    const TextConfig& texts = GameConfig::Instance->m_TextConfig;
    return {texts.GetText(TextType::InformationErrorTitle), m_Code == 1 ? texts.GetText(TextType::Config62) : "",
            texts.GetText(TextType::TuiChuYouXi), texts.GetText(TextType::WPText24), texts.GetText(TextType::Text21)};
}

void StartGameControl::ButtonPlay() { wf::Application::Quit(); }

void StartGameControl::ButtonPlay1() {
    const std::string url = AppInfo::QQ_URL_1();
    // An empty link is not passed to OpenURL; it ends in the same warning as a link that fails to
    // open.
    if (url.empty() || !wf::Application::OpenURL(url)) wf::Log::Warning("StartGameControl: the community link cannot be opened");
}

void StartGameControl::ButtonPlay2() {
    if (UserControl::Instance) UserControl::Instance->DelGameData();
}
