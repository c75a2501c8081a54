// AudioSourcePlay: plays a sound on the audio source of its own object (the
// opponent's voice), with the player's click-sound mute and volume.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "core/state/AudioClipType.h"

namespace wf {
class AudioSource;
}

class AudioSourcePlay : public wf::Component {
public:
    // The audio source of its own object, found when it wakes.
    wf::Handle<wf::AudioSource> m_Audio;

    // Plays `clipType` from its start (Pop for Empty); without a source, the
    // line "audio is null" and silence.
    void Play(AudioClipType clipType);

protected:
    void Awake() override;
};
