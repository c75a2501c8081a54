// AudioBackend: where sounds are played. A playing sound is a voice, named by an id
// unique in the process (0: none); a voice ends by itself at the end of a clip
// played once, or when stopped. Implementations: MixerAudioBackend (SDL2_mixer)
// and NullAudioBackend (silent; voices last as long as their clip would).
#pragma once

#include <cstdint>
#include <string_view>

namespace wf {

class AudioClip;
using VoiceId = uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;
    // Starts `clip` at `volume` (0..1), once or looping; 0 when it cannot be played.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;

protected:
    static VoiceId NextVoiceId() {
        static VoiceId next = 0;
        return ++next;
    }
    // Tags the clips' decoded forms with the backend instance that made them.
    static uint64_t NextBackendId() {
        static uint64_t next = 0;
        return ++next;
    }
};

}  // namespace wf
