/*
 * Shows the settings and writes each change straight into the player data, then applies it to
 * sound or frame rate where needed. Awake loads the template, sets the widgets from the stored
 * values without firing them, and binds the callbacks. The player data is looked up again at each
 * use, so a callback without it changes nothing. Logout and deletion go through a confirmation in
 * TipsView, and console lines end in RunCommand.
 */
#include "panels/SettingsView.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

bool SettingsView::DeveloperSwitch = false;

namespace {

// Null while there is no UserControl or it holds no data; callers check it each time instead of
// keeping the pointer.
SavedData* Player() {
    UserControl* control = UserControl::Instance;
    return control ? control->m_SData.get() : nullptr;
}

// Texts the catalogue does not hold, in the three languages.
std::string Local(std::string_view variants) {
    // Callers join the variants with backquotes in a fixed order: simplified Chinese, traditional
    // Chinese, English.
    return ToolsManager::GetTextLanguage(ToolsManager::SetTextLanguage(variants));
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string InputText(wf::GameObject* field) {
    wf::InputField* input = field ? field->GetComponent<wf::InputField>() : nullptr;
    // Copied into a string because Trim returns a view into the field's own text, which may
    // change.
    return input ? std::string(Trim(input->text)) : std::string();
}

// A whole decimal text as a number; nothing for anything else.
template <typename T>
std::optional<T> Read(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" parses as 12 but stops early and is refused.
    // from_chars also refuses a leading space or plus sign, and a number too large for T.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars reads "inf" and "nan" as valid numbers, so they are filtered out here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// The two calls cover separate settings: the coin volume and coin sound rows use
// SetAudioSourceState0, the other sound rows SetAudioSourceState.
void ApplySound() {
    if (FeelControl* feel = FeelControl::Instance) {
        feel->SetAudioSourceState();
        feel->SetAudioSourceState0();
    }
}

}  // namespace

void SettingsView::Fields(wf::FieldList<SettingsView>& f) {
    AddSystemViewFields(f);
    f.Add("m_Prefab", &SettingsView::m_Prefab);
}

// Paths start at the scroll content. Before Awake has found it, or for an unknown path, the result
// is null.
wf::GameObject* SettingsView::Row(const std::string& path) const {
    return m_Content ? m_Content->Find(path) : nullptr;
}

void SettingsView::Awake() {
    // The order matters: the template is loaded before the base Awake runs, and m_View is read
    // after it. If m_View is empty, nothing below is wired.
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    SystemView::Awake();
    wf::GameObject* view = m_View.Get();
    if (!view) return;
    view->SetActive(false);
    m_Content = view->Find("Scroll View/Viewport/Content");
    m_Information = Row("Information");
    ToolsManager::OnClickAddListener(Row("Information/Button"), [this] { CallbackInformation(); },
                                     AudioClipType::ButtonClick);
    SetTextAt(m_Information.Get(), "Button/Text", Local("账号信息`帳號資訊`Account"));
    SavedData* player = Player();
    // A stored -1 is replaced by the current game language, so later reads find a real choice.
    if (player && player->SettingsLanguage == -1) player->SettingsLanguage = ToolsManager::GetCurrentGameLanguage();
    SetTextAt(view, "Popup/Headline/Text", PanelText(TextType::ButtonSettings));

    // Sliders start from the stored value without hearing it, so nothing is rounded away.
    const auto wireSlider = [this](const std::string& path, int SavedData::*field, bool coinSource) {
        wf::GameObject* object = Row(path);
        wf::Slider* slider = object ? object->GetComponent<wf::Slider>() : nullptr;
        if (!slider) return wf::Handle<wf::GameObject>();
        // Old listeners go first, then the value is set, then the new listener is added; wiring a
        // slider again therefore leaves one listener and not two.
        slider->onValueChanged.RemoveAllListeners();
        // Stored as a percentage, shown as a fraction: 80 puts the slider at 0.8.
        if (SavedData* p = Player()) slider->SetValueWithoutNotify(static_cast<float>(p->*field) / 100.0f);
        // Captures no `this`: the field pointer and the flag are enough, and the player is looked
        // up at each move.
        slider->onValueChanged.AddListener([field, coinSource](float value) {
            SavedData* p = Player();
            if (!p) return;
            // The cast cuts the fraction off: a slider at 0.555 is stored as 55. It must be
            // written before the refresh below, which takes no value of its own.
            p->*field = static_cast<int>(value * 100);
            if (FeelControl* feel = FeelControl::Instance) {
                if (coinSource) feel->SetAudioSourceState0();
                else feel->SetAudioSourceState();
            }
        });
        return wf::Handle<wf::GameObject>(object);
    };
    // Wires one on/off row. The click runs `call`, which flips the setting and redraws the row
    // through the handle returned here, so the caller must store it in the member that callback
    // uses.
    const auto wireOnOff = [this](const std::string& path, int SavedData::*field, void (SettingsView::*call)()) {
        wf::GameObject* toggle = Row(path);
        ToolsManager::OnClickAddListener(toggle, [this, call] { (this->*call)(); }, AudioClipType::ButtonClick);
        SetTextAt(toggle, "ToggleOn/Text", PanelText(TextType::Text13));
        SetTextAt(toggle, "ToggleOff/Text", PanelText(TextType::Text14));
        if (SavedData* p = Player()) DrawOnOff(toggle, p->*field);
        return wf::Handle<wf::GameObject>(toggle);
    };
    m_Volume = wireSlider("Volume/Slider", &SavedData::SettingsMusicVolume, false);
    // The field given here must be the one the callback flips: the first drawing reads this one,
    // later ones read the callback's. The same holds for the other on/off rows.
    m_AllSounds = wireOnOff("AllSounds/ToggleOnOff", &SavedData::SettingsBGMusic, &SettingsView::CallbackAllSounds);
    m_AllMusic = wireOnOff("AllMusic/ToggleOnOff", &SavedData::SettingsClickMusic, &SettingsView::CallbackAllMusic);
    m_DevilsEyeVolume = wireSlider("DevilsEyeVolume/Slider", &SavedData::SettingsDevilsEyeVolume, true);
    m_DevilsEyeMusic = wireOnOff("DevilsEyeMusic/ToggleOnOff", &SavedData::SettingsDevilsEyeMusic,
                                 &SettingsView::CallbackDevilsEyeMusic);
    m_Vibrate = wireOnOff("Vibrate/ToggleOnOff", &SavedData::SettingsVibrate, &SettingsView::CallbackVibrate);

    m_FpsUnits = Row("FpsUnits/Toggle Group");
    // Without player data the choice falls back to 0, which is Group0 and 60 frames per second.
    const int fps = player ? player->SettingsFpsUnits : 0;
    const char* fpsChoice = fps == 1 ? "Group1/Toggle" : fps == 0 ? "Group0/Toggle" : fps == 2 ? "Group2/Toggle" : "Group3/Toggle";
    if (wf::GameObject* choice = m_FpsUnits ? m_FpsUnits->Find(fpsChoice) : nullptr) {
        // Checked silently, so the toggle looks right without running its listeners.
        if (auto* toggle = choice->GetComponent<wf::Toggle>()) toggle->SetIsOnWithoutNotify(true);
    }
    // Because the toggle was set silently, the stored rate is applied by hand here; otherwise it
    // would wait for the player's next click.
    CallbackFpsUnits(fps);
    for (int i = 0; i < 4; ++i) {
        // The loop index is the value the callback stores, so the order of the groups in the
        // template must match the rates in CallbackFpsUnits.
        ToolsManager::OnClickToggleAddListener(m_FpsUnits ? m_FpsUnits->Find("Group" + std::to_string(i) + "/Toggle") : nullptr,
                                               [this](int v) { CallbackFpsUnits(v); }, i, AudioClipType::ButtonClick);
    }
    m_NumericalUnits = Row("NumericalUnits/Toggle Group");
    // Any value other than 0 selects Group1. Nothing has to be applied afterwards, since
    // CallbackNumericalUnits just stores the number.
    const char* unitChoice = player && player->SettingsNumericalUnits != 0 ? "Group1/Toggle" : "Group0/Toggle";
    if (wf::GameObject* choice = m_NumericalUnits ? m_NumericalUnits->Find(unitChoice) : nullptr) {
        if (auto* toggle = choice->GetComponent<wf::Toggle>()) toggle->SetIsOnWithoutNotify(true);
    }
    for (int i = 0; i < 2; ++i) {
        ToolsManager::OnClickToggleAddListener(
            m_NumericalUnits ? m_NumericalUnits->Find("Group" + std::to_string(i) + "/Toggle") : nullptr,
            [this](int v) { CallbackNumericalUnits(v); }, i, AudioClipType::ButtonClick);
    }

    ToolsManager::OnClickAddListener(Row("ButtonDel/Button"), TextType::Text21, [this] { CallbackButtonDel(); },
                                     AudioClipType::ButtonClick);
    ToolsManager::OnClickAddListener(Row("ButtonLogout/Button"), TextType::Text2, [this] { CallbackButtonLogout(); },
                                     AudioClipType::ButtonClick);
    // The sliders were set without notice, so the sound sources are brought in line with the
    // stored settings once here.
    ApplySound();

    SetTextAt(m_Content.Get(), "Volume/Text", PanelText(TextType::Text9));
    SetTextAt(m_Content.Get(), "AllSounds/Text", PanelText(TextType::Text10));
    SetTextAt(m_Content.Get(), "AllMusic/Text", PanelText(TextType::Text11));
    SetTextAt(m_Content.Get(), "NumericalUnits/Text", PanelText(TextType::Text15));
    SetTextAt(m_NumericalUnits.Get(), "Group0/Text", PanelText(TextType::Text16));
    SetTextAt(m_NumericalUnits.Get(), "Group1/Text", PanelText(TextType::Text17));
    // Rows the catalogue has words for, though nothing names them.
    SetTextAt(m_Content.Get(), "Vibrate/Text", PanelText(TextType::Text7));
    SetTextAt(m_Content.Get(), "FpsUnits/Text", PanelText(TextType::Text12));
    SetTextAt(m_Content.Get(), "DevilsEyeVolume/Text", Local("金币音量`金幣音量`Coin volume"));
    SetTextAt(m_Content.Get(), "DevilsEyeMusic/Text", Local("金币音效`金幣音效`Coin sound"));
    SetTextAt(m_Content.Get(), "CDK/InputField/Placeholder", PanelText(TextType::Text18));

    ToolsManager::OnClickAddListener(Row("CDK/InputField/ButtonCheck"), TextType::Text19, [this] { CDK(); },
                                     AudioClipType::ButtonClick);
    SetTextAt(view, "Version", GameConfig::Instance
                                   ? GameConfig::Instance->m_TextConfig.GetText(TextType::Version, wf::Application::Version())
                                   : "");
    SetActiveAt(m_Information.Get(), "ButtonTapMoment", false);
    SetActiveAt(view, "IOSTips", false);
    ShowCDK();
    SetActiveAt(m_Content.Get(), "ButtonLogout", true);
    // The console row is hidden first, whatever the template says, and ShowGM then reveals it
    // under the developer switch. The other order would hide it again.
    SetActiveAt(m_Content.Get(), "GM", false);
    if (DeveloperSwitch) ShowGM();
}

void SettingsView::Refresh() { ResetInformation(); }

// Puts the button back and hides the text, so the account name and id have to be asked for again
// after the panel is reopened.
void SettingsView::ResetInformation() {
    SetActiveAt(m_Information.Get(), "Button", true);
    SetActiveAt(m_Information.Get(), "Text", false);
}

// 0 means on and 1 means off, the reverse of a usual flag. Any other value hides both pictures.
void SettingsView::DrawOnOff(wf::GameObject* toggle, int value) {
    SetActiveAt(toggle, "ToggleOn", value == 0);
    SetActiveAt(toggle, "ToggleOff", value == 1);
}

void SettingsView::Flip(int SavedData::*field, const wf::Handle<wf::GameObject>& toggle) {
    SavedData* player = Player();
    if (!player) return;
    // Only 1 becomes 0; everything else becomes 1, so a stray value is back in range after one
    // click.
    player->*field = player->*field == 1 ? 0 : 1;
    DrawOnOff(toggle.Get(), player->*field);
}

// The flip comes first because SetAudioSourceState takes no argument and so cannot be told the new
// value.
void SettingsView::CallbackAllSounds() {
    Flip(&SavedData::SettingsBGMusic, m_AllSounds);
    if (FeelControl::Instance) FeelControl::Instance->SetAudioSourceState();
}

void SettingsView::CallbackAllMusic() {
    Flip(&SavedData::SettingsClickMusic, m_AllMusic);
    if (FeelControl::Instance) FeelControl::Instance->SetAudioSourceState();
}

void SettingsView::CallbackDevilsEyeMusic() {
    Flip(&SavedData::SettingsDevilsEyeMusic, m_DevilsEyeMusic);
    if (FeelControl::Instance) FeelControl::Instance->SetAudioSourceState0();
}

void SettingsView::CallbackVibrate() { Flip(&SavedData::SettingsVibrate, m_Vibrate); }

void SettingsView::CallbackFpsUnits(int value) {
    SavedData* player = Player();
    if (!player) return;
    player->SettingsFpsUnits = value;
    // Indexed by the stored choice, not sorted by speed: 2 gives 30 and 3 gives 144. A value
    // outside 0 to 3 leaves the current rate alone.
    constexpr int kRates[] = {60, 45, 30, 144};
    if (value >= 0 && value <= 3) wf::Application::SetTargetFrameRate(kRates[value]);
}

void SettingsView::CallbackNumericalUnits(int value) {
    if (SavedData* player = Player()) player->SettingsNumericalUnits = value;
}

// Swaps the button for the name and, on a second line, the id. They stay until the next Refresh.
void SettingsView::CallbackInformation() {
    UserControl* control = UserControl::Instance;
    if (!control) return;
    SetActiveAt(m_Information.Get(), "Button", false);
    SetActiveAt(m_Information.Get(), "Text", true);
    SetTextAt(m_Information.Get(), "Text", control->GetUserName() + "\n" + control->GetGUID());
}

void SettingsView::CallbackButtonLogout() {
    TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView);
    if (!tips) return;
    // The dialog can outlive this panel, so its answer goes through a handle. The cast back is
    // valid because the handle was taken from this very object.
    wf::Handle<wf::Component> self = GetHandle();
    tips->ShowConfirm2(Local("确定退出游戏中心账号吗？\n退出后游戏将重新启动`確定退出遊戲中心帳號嗎？\n退出後遊戲將重新啟動`"
                             "Log out of your Game Center account?\nThe game will restart."),
                       "确定登出", PanelText(TextType::WoZaiXiangXiang), 0,
                       [self](CallbackType type, double value) {
                           if (auto* view = static_cast<SettingsView*>(self.Get())) view->LogoutGame(type, value);
                       },
                       0);
}

void SettingsView::LogoutGame(CallbackType type, double /*value*/) {
    // Nothing but an explicit Confirm leads on to the save with the Logout exit type; other
    // answers leave the session as it is.
    if (type != CallbackType::Confirm) return;
    if (UserControl* control = UserControl::Instance) control->SavePlyaerData(ExitGameType::Logout, "切换账号");
}

void SettingsView::CallbackButtonDel() {
    TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView);
    if (!tips) return;
    // As in the logout dialog, a handle lets the answer be dropped if the panel is gone by then.
    wf::Handle<wf::Component> self = GetHandle();
    tips->ShowConfirm2(PanelText(TextType::Config139), PanelText(TextType::QueDingShanChu),
                       PanelText(TextType::WoZaiXiangXiang), 2,
                       [self](CallbackType type, double value) {
                           if (auto* view = static_cast<SettingsView*>(self.Get())) view->DelGame(type, value);
                       },
                       0);
}

void SettingsView::DelGame(CallbackType type, double /*value*/) {
    if (type == CallbackType::Cancel) return;
    if (UserControl* control = UserControl::Instance) control->SetGameState(GameState::DelReStartGame);
}

void SettingsView::CDK() {
    UserControl* control = UserControl::Instance;
    // A true result from Check refuses the click, under a key of its own, so repeated presses do
    // not each submit the code.
    if (!control || control->m_ClickDelayManager.Check("CDK", 3)) return;
    control->GetSubmitCheck(InputText(Row("CDK/InputField")));
}

void SettingsView::ShowCDK() { SetActiveAt(m_Content.Get(), "CDK", true); }

void SettingsView::ShowGM() {
    wf::GameObject* row = Row("GM");
    if (!row) return;
    row->SetActive(true);
    // The button is wired with the Empty label because the catalogue has no word for it; its text
    // is written directly below.
    ToolsManager::OnClickAddListener(row->Find("InputField/ButtonCheck"), TextType::Empty, [this] { GM(); },
                                     AudioClipType::ButtonClick);
    SetTextAt(row, "InputField/ButtonCheck/Text", "GM");
}

void SettingsView::GM() { RunCommand(InputText(Row("GM/InputField"))); }

// Splits the trimmed line at '|' and compares the first part with the known commands. "@宝箱|2|5"
// looks up chest 2 and sets its count to 5. A known command with a bad or missing argument returns
// false without a log entry, before changing anything.
bool SettingsView::RunCommand(const std::string& line) {
    UserControl* control = UserControl::Instance;
    SavedData* player = Player();
    if (!control || !player) return false;
    const std::vector<std::string> parts = ToolsManager::Split(Trim(line), '|');
    const std::string command = parts.empty() ? std::string() : parts[0];
    // A missing argument becomes an empty view, which Read refuses, so the commands need no length
    // checks. Arguments are not trimmed one by one: a space after '|' makes a number unreadable.
    const auto arg = [&](size_t i) { return i < parts.size() ? std::string_view(parts[i]) : std::string_view(); };

    if (command == "@金币") {
        const auto amount = Read<double>(arg(1));
        if (!amount) return false;
        control->SetCoins(CoinType::GoldenCoin, *amount, false);
        return true;
    }
    if (command == "@捣蛋鬼") {
        const auto index = Read<double>(arg(1));
        const auto count = Read<int>(arg(2));
        // The index is read as a double and cut to a whole number, so 2.7 means 2. The 1e9 limit
        // keeps the cast within the range of int.
        if (!index || !count || std::fabs(*index) > 1e9) return false;
        ChallengeBossData* boss = player->ChallengeBossDatas.Find(static_cast<int>(std::trunc(*index)));
        if (!boss) return false;
        // Replaces the number, whereas the "@玉米糖" command adds to what is there.
        boss->Num = *count;
        return true;
    }
    if (command == "@timeScale") {
        // The fraction is kept (a game at half speed is a use of it), and a
        // scale of 0 or below would stop or reverse time.
        const auto factor = Read<double>(arg(1));
        if (!factor || *factor <= 0) return false;
        wf::Time::SetTimeScale(static_cast<float>(*factor));
        return true;
    }
    if (command == "@玉米糖") {
        const auto amount = Read<double>(arg(1));
        if (!amount) return false;
        player->HalloweenCandy += *amount;
        return true;
    }
    if (command == "@宝箱") {
        const auto grade = Read<int>(arg(1));
        const auto count = Read<int>(arg(2));
        // Both numbers must be read before the lookup, so `grade` is not dereferenced when empty
        // and a bad count leaves the chest untouched.
        Chest* chest = grade && count ? player->Chests.Find(*grade) : nullptr;
        if (!chest) return false;
        chest->C = *count;
        return true;
    }
    if (command == "@debug") {
        if (!GameConfig::Instance) return false;
        // No command here sets this back to false.
        GameConfig::Instance->IsDebug = true;
        return true;
    }
    if (command == "@开启魔法") {
        if (!GameConfig::Instance) return false;
        for (const auto& [id, info] : GameConfig::Instance->m_InheritsConfig.GetInheritInfos()) {
            // Walks the configured ids but changes just those the player already has an entry for.
            // It creates none, and it reports success even if nothing matched.
            if (InheritData* data = player->InheritDatas.Find(id)) data->S = InfoState::B;
        }
        return true;
    }
    if (command == "@碎片") {
        const auto id = Read<int>(arg(1));
        CharacterData* character = id ? player->CharacterDatas.Find(*id) : nullptr;
        if (!character) return false;
        character->SetCount(1, 1000000);
        return true;
    }
    // Reached only when no command matched, including an empty line.
    wf::Log::Error("GM:" + line);
    return false;
}
