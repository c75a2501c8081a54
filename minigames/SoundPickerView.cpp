/*
 * Fills a sound picker with four options and passes the player's pick to the model behind it. Show
 * is shared: it reads the saved index, names and texts through the members each picker supplies,
 * then hooks each toggle to Choose. The two pickers differ in their model, their saved setting and
 * the sound played on a pick. Picks are stored through the model's SetMusic, while the mark on
 * display is read back from the saved state.
 */
#include "minigames/SoundPickerView.h"

#include <string>

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "minigames/SmallGameManager.h"
#include "tables/GameConfig.h"

namespace {

constexpr int kChoices = 4;

// Needs the player state as well as the manager, so a picker awakened without either keeps the
// Model it had.
SmallGameManager* Games() {
    UserControl* control = UserControl::Instance;
    return control && control->m_SData ? control->m_SmallGameManager.get() : nullptr;
}

const SavedData* Player() {
    UserControl* control = UserControl::Instance;
    return control ? control->m_SData.get() : nullptr;
}

void PlayClick(AudioClipType type) {
    if (FeelControl::Instance) FeelControl::Instance->PlayClickAudioSource(type);
}

}  // namespace

void SoundPickerView::Show() {
    if (!GameConfig::Instance) return;
    const TextConfig& texts = GameConfig::Instance->m_TextConfig;
    wf::GameObject& root = Owner();
    ToolsUI::SetFunctionTextView(root.Find("Popup/Function"), TextType::JiChuGongNeng, texts.GetText(m_Desc),
                                 FunctionTextState::Empty);
    ToolsUI::SetFunctionTextView(root.Find("Popup/Function2"), m_PickTitle, "", FunctionTextState::Empty);
    const int saved = PickerIndex(Saved(), kChoices);
    for (int i = 0; i < kChoices; ++i) {
        wf::GameObject* option = root.Find("Popup/View/O" + std::to_string(i));
        wf::Toggle* toggle = ToolsManager::OnClickToggleAddListener1(option);
        // An option without a usable toggle is skipped and the remaining ones are still set up.
        if (!toggle) continue;
        // Set without notifying, so marking the saved option while drawing does not count as a
        // pick, which would play a sound and store the setting again.
        toggle->SetIsOnWithoutNotify(i == saved);
        wf::GameObject* label = option->Find("Text");
        if (wf::Text* text = label ? label->GetComponent<wf::Text>() : nullptr) text->SetText(Name(i));
        toggle->onValueChanged.AddListener([this, i](bool on) {
            // A toggle also reports being switched off. Acting only on the switch to on means that
            // moving from option 1 to option 3 calls Choose for 3 and not for 1.
            if (on) Choose(i);
        });
    }
}

void GameGoldMusicView::Awake() {
    // Set before the base Awake, so anything the base runs there can already read the names from
    // the model.
    if (SmallGameManager* games = Games()) Model = &games->GoldMusic;
    HostedPanel::Awake();
}

int GameGoldMusicView::Saved() const {
    const SavedData* player = Player();
    // Without a player state the first option, 0, counts as the saved one.
    return player ? player->SettingsGameGoldMusicIdx : 0;
}

// Without a model the label is left blank instead of reading through a null pointer.
std::string GameGoldMusicView::Name(int idx) const { return Model ? Model->GetName(idx) : ""; }

void GameGoldMusicView::Choose(int idx) {
    if (!Model) return;
    // The clip is looked up from the picked index, not from the saved setting, so the new sound is
    // heard even though SetMusic runs afterwards.
    PlayClick(Model->GetAudioClipType(idx));  // the preview of the chosen sound
    Model->SetMusic(idx);
}

void GameMusicView::Awake() {
    if (SmallGameManager* games = Games()) Model = &games->Music;
    HostedPanel::Awake();
}

int GameMusicView::Saved() const {
    const SavedData* player = Player();
    return player ? player->SettingsGameMusicIdx : 0;
}

std::string GameMusicView::Name(int idx) const { return Model ? Model->GetName(idx) : ""; }

void GameMusicView::Choose(int idx) {
    if (!Model) return;
    // A fixed click, whichever option is picked; unlike the gold sound picker, this one does not
    // use the click to preview the choice.
    PlayClick(AudioClipType::ButtonClick);
    Model->SetMusic(idx);
}
