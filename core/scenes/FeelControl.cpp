/*
 * Finds the sound source objects once on waking, keeps handles to them in m_Dic and routes music
 * and click sounds through them. Choosing a sound and adjusting it are separate: the Play methods
 * set a clip and start it, while the SetAudioSourceState methods apply mute and volume from the
 * player's settings. A missing source is logged and skipped.
 */
#include "core/scenes/FeelControl.h"

#include <map>
#include <string>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "core/view/MiniGamePort.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tables/GameConfig.h"

FeelControl* FeelControl::Instance = nullptr;

namespace {
constexpr FeelManagerType kSources[] = {FeelManagerType::BackgroundMusicLoop, FeelManagerType::ClickAudioSource0,
                                        FeelManagerType::ClickAudioSource1};
}  // namespace

// Null without a controller or player data, so callers must test it. The controller keeps
// ownership of the data.
const SavedData* SoundSettings() {
    return UserControl::Instance ? UserControl::Instance->m_SData.get() : nullptr;
}

void FeelControl::Awake() {
    // The first controller keeps the sound; a copy woken later (a scene loaded
    // twice) would take over with sources of its own, so it removes itself.
    if (Instance && Instance != this) {
        wf::Log::Warning("FeelControl: a second sound controller removes itself");
        if (wf::Engine* engine = GetEngine()) engine->Destroy(&Owner());
        return;
    }
    Instance = this;
    if (wf::Engine* engine = GetEngine()) engine->DontDestroyOnLoad(&Owner());
    for (FeelManagerType type : kSources) {
        wf::GameObject* child = Owner().Find(wf::ObjectPath(NameOf(type)));
        // A missing child costs only its own sound; the loop goes on to register the others.
        if (!child) {
            wf::Log::Error("FeelControl: the source object \"" + NameOf(type) + "\" is missing");
            continue;
        }
        m_Dic.Insert(type, child->GetHandle());
    }
}

void FeelControl::OnDestroy() {
    // A duplicate that removed itself must not clear the pointer to the controller still in use.
    if (Instance == this) Instance = nullptr;
}

wf::GameObject* FeelControl::GetStackFeedback(FeelManagerType type) const {
    const wf::Handle<wf::GameObject>* found = m_Dic.Find(type);
    return found ? found->Get() : nullptr;
}

// Looks the component up on each call and logs a failure itself, so callers need only a null test.
wf::AudioSource* FeelControl::Source(FeelManagerType type) const {
    wf::GameObject* object = GetStackFeedback(type);
    wf::AudioSource* source = object ? object->GetComponent<wf::AudioSource>() : nullptr;
    if (!source) wf::Log::Error("FeelControl: no audio source " + NameOf(type));
    return source;
}

std::shared_ptr<const wf::AudioClip> FeelControl::GetClip(AudioClipType type) {
    if (!GameConfig::Instance) {
        wf::Log::Error("FeelControl: no sound catalogue for " + NameOf(type));
        return nullptr;
    }
    const std::string* url = GameConfig::Instance->m_AudioClipConfig.GetAudioClipByType(type);
    if (!url) return nullptr;
    // Keyed by the resource root too, so a changed root is looked up afresh.
    static std::map<std::string, std::shared_ptr<const wf::AudioClip>> clips;
    // The line break keeps root and path apart, so "a" with "bc" and "ab" with "c" give different
    // keys.
    const std::string key = wf::Resources::Root() + "\n" + *url;
    auto it = clips.find(key);
    // The result is stored whatever it is, so each key is loaded once and its clip stays
    // referenced for the rest of the run.
    if (it == clips.end()) it = clips.emplace(key, ToolsManager::ResourcesLoadAudioClip(*url)).first;
    return it->second;
}

// Treats the setting as a percentage: 80 gives 0.8.
float FeelControl::EffectVolume(int setting) { return static_cast<float>(setting) / 100; }

// Music gets a tenth of the effect level for the same setting: 80 gives 0.08.
float FeelControl::MusicVolume(int setting) { return static_cast<float>(setting) / 100 * 0.1f; }

void FeelControl::PlayBackgroundMusicLoop(AudioClipType type) {
    wf::AudioSource* source = Source(FeelManagerType::BackgroundMusicLoop);
    if (!source) return;
    // Enabling a looping source starts it again, now with the new clip.
    source->SetEnabled(false);
    source->SetClip(GetClip(type));
    source->SetEnabled(true);
}

// Reads no settings: the sound plays with the mute and volume last applied by SetAudioSourceState.
void FeelControl::PlayClickAudioSource(AudioClipType clipType) {
    wf::AudioSource* source = Source(FeelManagerType::ClickAudioSource1);
    if (!source) return;
    source->SetClip(GetClip(clipType));
    source->Play();
}

// This clip comes from the mini-game manager instead of GetClip. Without a manager the source
// keeps its former clip and nothing is started.
void FeelControl::PlayClickAudioSource0() {
    wf::AudioSource* source = Source(FeelManagerType::ClickAudioSource0);
    if (!source) return;
    MiniGamePort* games = MiniGames();
    if (!games) {
        wf::Log::Error("FeelControl: no mini-game manager for the golden-click sound");
        return;
    }
    source->SetClip(games->GoldClickMusic());
    source->Play();
}

namespace {
const SavedData* SettingsOrLog() {
    const SavedData* player = SoundSettings();
    if (!player) wf::Log::Error("FeelControl: no player state for the sound settings");
    return player;
}
}  // namespace

// Music and clicks have separate mute settings, where non-zero means muted, but share one volume
// setting: 50 gives 0.05 for music and 0.5 for clicks. Each source is handled on its own, so a
// missing one does not stop the other.
void FeelControl::SetAudioSourceState() {
    const SavedData* player = SettingsOrLog();
    if (!player) return;
    if (wf::AudioSource* music = Source(FeelManagerType::BackgroundMusicLoop)) {
        music->SetMute(player->SettingsBGMusic != 0);
        music->SetVolume(MusicVolume(player->SettingsMusicVolume));
    }
    if (wf::AudioSource* click = Source(FeelManagerType::ClickAudioSource1)) {
        click->SetMute(player->SettingsClickMusic != 0);
        click->SetVolume(EffectVolume(player->SettingsMusicVolume));
    }
}

// The golden-click source has its own mute and volume settings, so it can be updated without
// touching the other two. It uses the effect scale: 100 gives 1.0.
void FeelControl::SetAudioSourceState0() {
    const SavedData* player = SettingsOrLog();
    if (!player) return;
    if (wf::AudioSource* golden = Source(FeelManagerType::ClickAudioSource0)) {
        golden->SetMute(player->SettingsDevilsEyeMusic != 0);
        golden->SetVolume(EffectVolume(player->SettingsDevilsEyeVolume));
    }
}
