#include "core/scenes/AudioSourcePlay.h"

#include "core/scenes/FeelControl.h"
#include "core/state/SavedData.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"

void AudioSourcePlay::Awake() { m_Audio = GetComponent<wf::AudioSource>(); }

void AudioSourcePlay::Play(AudioClipType clipType) {
    if (!m_Audio) {
        wf::Log::Error("audio is null");
        return;
    }
    if (const SavedData* player = SoundSettings()) {
        m_Audio->SetMute(player->SettingsClickMusic != 0);
        m_Audio->SetVolume(FeelControl::EffectVolume(player->SettingsMusicVolume));
    }
    m_Audio->SetClip(FeelControl::GetClip(clipType == AudioClipType::Empty ? AudioClipType::Pop : clipType));
    m_Audio->Play();
}
