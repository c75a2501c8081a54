/*
 * Imitates playback by giving each voice an end time and comparing it with the frame clock, so
 * nothing has to end a voice. Ended voices stay in the map, and in VoiceCount, until the next Play
 * clears them.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"

namespace wf {

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    // Ended voices are forgotten here rather than by a timer.
    std::erase_if(voices_, [this](const auto& v) { return !IsPlaying(v.first); });
    double seconds = clip.Length() > 0 ? clip.Length() : kUnknownSeconds;
    VoiceId id = last_ = NextVoiceId();
    // A 0.15 s clip started at 2000000 ends at 2150000; -1 marks a loop, which IsPlaying takes as
    // endless.
    voices_[id] = Voice{loop ? -1 : Time::UnscaledMicros() + SecondsToMicros(seconds), volume};
    return id;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return it->second.endMicros < 0 || Time::UnscaledMicros() < it->second.endMicros;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

float NullAudioBackend::VolumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() || !IsPlaying(voice) ? -1 : it->second.volume;
}

}  // namespace wf
