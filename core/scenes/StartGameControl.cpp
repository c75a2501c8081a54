#include "core/scenes/StartGameControl.h"

#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

StartGameControl* StartGameControl::Instance = nullptr;

void StartGameControl::Awake() {
    Instance = this;
    if (m_Letter) m_Letter->SetActive(false);
}

void StartGameControl::Start() {
    const std::string id = UserControl::Instance ? UserControl::Instance->GetGUID() : std::string();
    m_Desc = "Version:" + wf::Application::Version() + "\n" + id;
}

void StartGameControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StartGameControl::ShowLetter(int value) {
    m_Code = value;
    m_ErrorCode = std::to_string(value);
    if (m_Letter) m_Letter->SetActive(true);
}

bool StartGameControl::IsLetterShown() const { return m_Letter && m_Letter->ActiveSelf(); }

StartGameControl::Texts StartGameControl::LetterTexts() const {
    if (!GameConfig::Instance) return {};
    const TextConfig& texts = GameConfig::Instance->m_TextConfig;
    return {texts.GetText(TextType::InformationErrorTitle), m_Code == 1 ? texts.GetText(TextType::Config62) : "",
            texts.GetText(TextType::TuiChuYouXi), texts.GetText(TextType::WPText24), texts.GetText(TextType::Text21)};
}

void StartGameControl::ButtonPlay() { wf::Application::Quit(); }

void StartGameControl::ButtonPlay1() {
    const std::string url = AppInfo::QQ_URL_1();
    if (url.empty() || !wf::Application::OpenURL(url)) wf::Log::Warning("StartGameControl: the community link cannot be opened");
}

void StartGameControl::ButtonPlay2() {
    if (UserControl::Instance) UserControl::Instance->DelGameData();
}
