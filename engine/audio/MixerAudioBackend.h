// MixerAudioBackend: plays through SDL2_mixer, one mixer channel per voice (more
// channels are allocated when all are busy). Clips are decoded on first play and
// the decoded sound kept in the clip. Open() fails (with the mixer's reason) on
// machines without an audio device; AudioSystem then falls back to the null backend.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace wf {

class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;

    // Opens the audio device; false (and `error`) when it cannot.
    bool Open(std::string& error);

    std::string_view Name() const override { return "SDL2_mixer"; }
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

private:
    // The channel `voice` still holds, or -1.
    int ChannelOf(VoiceId voice) const;

    uint64_t id_;
    bool open_ = false;
    std::vector<VoiceId> channelVoice_;  // the voice each channel last started
    std::unordered_map<VoiceId, int> voiceChannel_;
};

}  // namespace wf
