// AudioSource: a component that plays one clip at a time. Play starts the clip
// from its start, cutting off what the source was playing; Stop ends it. A muted
// source keeps playing silently. Enabling a looping source (re)starts it, and
// disabling or destroying a source stops it. A source with no clip stays silent.
// Template fields: "clip" (a resource path; a missing file plays a tone), "volume"
// (0..1), "mute", "loop".
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace wf {

class AudioSource : public Component {
public:
    static void Fields(FieldList<AudioSource>& f);

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Takes effect at the next Play (what plays goes on).
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // Loads the clip by resource path (a tone when missing); "" clears it.
    void SetClipPath(const std::string& path);
    float Volume() const { return volume_; }
    // Clamped to 0..1 (NaN counts as 0); applies to the sound playing now too.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool Loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    // A disabled source does not play (warning).
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float AudibleVolume() const { return mute_ ? 0 : volume_; }

    std::string clipPath_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    VoiceId voice_ = 0;
};

}  // namespace wf
