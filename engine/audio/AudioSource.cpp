/*
 * Drives one backend voice for a component and remembers it in voice_, where 0 means none. Play
 * ends the old voice before starting another, and volume or mute changes go straight to the
 * running voice. The backend is fetched from AudioSystem on each use, so a replaced one is picked
 * up at the next call.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"

namespace wf {

namespace {
// std::clamp lets NaN through, so it is tested first.
float ClampVolume(float volume) { return std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

void AudioSource::Fields(FieldList<AudioSource>& f) {
    f.Add("clip", &AudioSource::clipPath_).Add("volume", &AudioSource::volume_);
    f.Add("mute", &AudioSource::mute_).Add("loop", &AudioSource::loop_);
}

// Fields binds volume_ directly, past SetVolume, so it is clamped here. A clip already set wins
// over the path.
void AudioSource::Awake() {
    volume_ = ClampVolume(volume_);
    if (!clip_ && !clipPath_.empty()) clip_ = AudioClip::LoadOrTone(clipPath_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    clipPath_.clear();
}

void AudioSource::SetClipPath(const std::string& path) {
    clip_ = path.empty() ? nullptr : AudioClip::LoadOrTone(path);
    clipPath_ = path;
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    if (voice_) AudioSystem::Backend().SetVolume(voice_, AudibleVolume());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_) AudioSystem::Backend().SetVolume(voice_, AudibleVolume());
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on \"" + Owner().Name() + "\": a disabled source cannot play");
        return;
    }
    Stop();
    if (!clip_) return;
    // A backend that cannot play the clip returns 0, which leaves the source not playing.
    voice_ = AudioSystem::Backend().Play(*clip_, AudibleVolume(), loop_);
}

// Voice ids are unique in the process, so a voice of a backend replaced since is simply unknown.
void AudioSource::Stop() {
    if (voice_) AudioSystem::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ && AudioSystem::Backend().IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (loop_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace wf

