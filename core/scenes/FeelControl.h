// FeelControl: all of the game's sound, on three audio sources that are
// children of its object: the looping background music, the click and effect
// sounds, and the chosen golden-click sound. It wakes in the first scene,
// survives every later scene load and is reached through Instance. Clips come
// from the sound catalogue by AudioClipType; the player's sound settings are
// applied only when the settings panel asks (SetAudioSourceState*).
#pragma once

#include <memory>

#include "core/state/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "core/state/AudioClipType.h"

namespace wf {
class AudioClip;
class AudioSource;
}  // namespace wf
class SavedData;

// The three sources, each the child object of FeelControl with the same name.
enum class FeelManagerType : int32_t {
    BackgroundMusicLoop = 0,
    ClickAudioSource0 = 1,
    ClickAudioSource1 = 2,
};

template <>
struct EnumNames<FeelManagerType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "BackgroundMusicLoop"}, {1, "ClickAudioSource0"}, {2, "ClickAudioSource1"}};
};

class FeelControl : public wf::Component {
public:
    static FeelControl* Instance;

    wf::OrderedMap<FeelManagerType, wf::Handle<wf::GameObject>> m_Dic;

    // The source object registered under `type`, or nullptr.
    wf::GameObject* GetStackFeedback(FeelManagerType type) const;

    // Restarts the background loop with the clip of `type`.
    void PlayBackgroundMusicLoop(AudioClipType type);
    // Plays the clip of `clipType` on the click source from its start, cutting
    // off whatever that source was playing.
    void PlayClickAudioSource(AudioClipType clipType);
    // Plays the golden-click sound the player chose on its own source.
    void PlayClickAudioSource0();
    // Applies the saved mute and volume to the background and click sources.
    void SetAudioSourceState();
    // Applies the saved mute and volume to the golden-click source.
    void SetAudioSourceState0();

    // The loaded clip of a sound type: nullptr for a type without an entry or
    // a missing file (each path is loaded, and a miss logged, once).
    static std::shared_ptr<const wf::AudioClip> GetClip(AudioClipType type);
    // Single-precision volumes from a 0-100 setting: effects at value / 100,
    // the background music at a tenth of that.
    static float EffectVolume(int setting);
    static float MusicVolume(int setting);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The audio source of `type`; nullptr with a log line when it is missing.
    wf::AudioSource* Source(FeelManagerType type) const;
};

// The player state the sound settings are read from; nullptr before one exists.
const SavedData* SoundSettings();
