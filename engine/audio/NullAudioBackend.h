// NullAudioBackend: plays nothing, but keeps each voice playing for as long as its
// clip lasts (a clip of unknown length counts as kUnknownSeconds), measured on the
// engine's real (unscaled) frame time; looping voices play until stopped. For
// tests, and for machines where the mixer cannot open.
#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace wf {

class NullAudioBackend : public AudioBackend {
public:
    static constexpr double kUnknownSeconds = 1;

    std::string_view Name() const override { return "null"; }
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

    // The volume a playing voice was last given (tests); -1 for none.
    float VolumeOf(VoiceId voice) const;
    size_t VoiceCount() const { return voices_.size(); }
    VoiceId LastVoice() const { return last_; }

private:
    struct Voice {
        int64_t endMicros;  // -1: loops
        float volume;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId last_ = 0;
};

}  // namespace wf
