/*
 * Runs the paper panel with its two tabs: one opens the sign-in page in the browser, the other
 * hands out a gift once a day for currency. The gift goes through a request whose answer may come
 * after the panel is gone, so the part that books it is static and works without a panel. Both
 * tabs stamp the day in the player's data and then refresh the top bar.
 */
#include "minigames/GamePaperView.h"

#include <cctype>
#include <string>

#include "core/loop/UserControl.h"
#include "core/net/LoginControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ui/Toggle.h"
#include "minigames/InfoPanels.h"
#include "core/view/ViewPort.h"

namespace {

// The top bar hides the paper's red dot for the day.
void TopBarPaperSeen() { Views().InitButtonPaper(); }

// Only the text is turned to lower case, so the prefix has to be given in lower case. The cast is
// needed because tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool GamePaperView::IsWebUrl(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (!StartsWithNoCase(url, scheme)) continue;
        const std::string_view rest = url.substr(scheme.size());
        // A host must follow, and no white space or control character anywhere.
        if (rest.empty() || rest.front() == '/') return false;
        // Compared as unsigned, so bytes above 0x7f are not mistaken for control characters.
        for (char c : url) {
            if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
        }
        return true;
    }
    return false;
}

void GamePaperView::Awake() {
    HostedPanel::Awake();
    wf::GameObject& root = Owner();
    m_View1 = root.Find("Popup/View1");
    m_View2 = root.Find("Popup/View2");
    ToolsManager::OnClickToggleAddListener(root.Find("Popup/Buttons/Item1"), [this](int idx) { ButtonClick(idx); }, 1,
                                           AudioClipType::ButtonClick);
    ToolsManager::OnClickToggleAddListener(root.Find("Popup/Buttons/Item2"), [this](int idx) { ButtonClick(idx); }, 2,
                                           AudioClipType::ButtonClick);
    if (m_View1) {
        ToolsManager::OnClickAddListener(m_View1->Find("ButtonPlay"), [this] { ButtonPlay1(); }, AudioClipType::ButtonClick);
    }
    if (m_View2) {
        wf::GameObject* play = m_View2->Find("ButtonPlay");
        ToolsManager::OnClickAddListener(play, [this] { ButtonPlay2(); }, AudioClipType::ButtonClick);
        // The same amount that ButtonPlay2 passes to DelCurrency; the two numbers stand apart and
        // have to be changed together.
        ToolsUI::SetButton(play, ButtonType::RedPotion3, 5);
        ToolsManager::OnClickAddListener(m_View2->Find("Button1"), [] { OpenCommunityLink(); }, AudioClipType::Empty);
    }
}

void GamePaperView::OnEnable() {
    wf::GameObject& root = Owner();
    // The toggles are set without notifying, so their listeners stay silent and the tab is chosen
    // once, by the call below.
    for (const auto& [path, on] : {std::pair{"Popup/Buttons/Item1", true}, std::pair{"Popup/Buttons/Item2", false}}) {
        wf::GameObject* item = root.Find(path);
        if (wf::Toggle* toggle = item ? item->GetComponent<wf::Toggle>() : nullptr) toggle->SetIsOnWithoutNotify(on);
    }
    ButtonClick(1);
}

void GamePaperView::ButtonClick(int idx) {
    if (m_View1) m_View1->SetActive(idx == 1);
    if (m_View2) m_View2->SetActive(idx != 1);
}

void GamePaperView::ButtonPlay1() {
    UserControl* control = UserControl::Instance;
    const std::string url = LoginControl::Instance ? LoginControl::Instance->m_CheckAntiInfo.SignInUrl : "";
    // The address comes from the login data, so it is checked before it goes to the platform; an
    // empty one fails as well.
    if (IsWebUrl(url)) {
        wf::Application::OpenURL(url);
    } else {
        wf::Log::Warning("SignInUrl: not a web address, not opened");
    }
    if (control && control->m_SData) control->m_SData->ExclusiveCountDay = ToolsManager::GetDayOfYear();
    TopBarPaperSeen();
}

void GamePaperView::ButtonPlay2() {
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return;
    // The day is stamped only after a successful answer, so a failed request can be repeated on
    // the same day.
    if (ToolsManager::GetDayOfYear() == control->m_SData->PaperCountDay) {
        Views().ShowInformation(TextType::InformationErrorTitle, "今日已经领取，请明日再来！", 2);
        return;
    }
    if (control->m_ClickDelayManager.Check("GamePaperViewButtonPlay", 2)) return;
    // Set while a request is under way, so a second tap does not send another one.
    if (m_Pending) return;
    // The callback holds a handle in place of this, because the panel may be destroyed before the
    // answer comes.
    wf::Handle<GamePaperView> self(this);
    m_Pending = control->DelCurrency(
        [self](bool ret, const std::string& str, int magicBottle) {
            if (GamePaperView* view = self.Get()) {
                view->CallbackTask(ret, str, magicBottle);
            } else {
                GiftAnswered(ret, str, magicBottle);  // the panel is gone (Main reloaded)
            }
        },
        5);
}

void GamePaperView::CallbackTask(bool ret, const std::string& str, int magicBottle) {
    // Cleared on failure too, or the button would stay dead; the panel then stays open for another
    // try.
    m_Pending = false;
    if (GiftAnswered(ret, str, magicBottle)) Close();
}

bool GamePaperView::GiftAnswered(bool ret, const std::string& str, int magicBottle) {
    UserControl* control = UserControl::Instance;
    // GetCurrency is given the answer before the player data is checked, so the order of these
    // conditions matters.
    if (!control || !control->GetCurrency(ret, str, true) || !control->m_SData) return false;
    if (magicBottle != 0) {
        Views().ChangeMagicBottle(magicBottle);
    }
    control->m_SData->PaperCountDay = ToolsManager::GetDayOfYear();
    TopBarPaperSeen();
    return true;
}
