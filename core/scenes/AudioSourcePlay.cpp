/*
 * Finds the audio source on waking and reads the sound settings at each play, so a changed setting
 * applies from the next sound.
 */
#include "core/scenes/AudioSourcePlay.h"

#include "core/scenes/FeelControl.h"
#include "core/state/SavedData.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"

void AudioSourcePlay::Awake() { m_Audio = GetComponent<wf::AudioSource>(); }

void AudioSourcePlay::Play(AudioClipType clipType) {
    wf::AudioSource* audio = m_Audio.Get();
    if (!audio) {
        wf::Log::Error("audio is null");
        return;
    }
    // Without player state the source keeps its present mute and volume.
    if (const SavedData* player = SoundSettings()) {
        audio->SetMute(player->SettingsClickMusic != 0);
        audio->SetVolume(FeelControl::EffectVolume(player->SettingsMusicVolume));
    }
    audio->SetClip(FeelControl::GetClip(clipType == AudioClipType::Empty ? AudioClipType::Pop : clipType));
    audio->Play();
}
