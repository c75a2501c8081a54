// AudioClipConfig: the sound catalogue: for each AudioClipType its display name
// and the resource path of its clip. The catalogue keeps paths only; the sound
// layer loads the clips from them (once per path) and plays them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tools/ToolsManager.h"
#include "engine/OrderedMap.h"
#include "core/state/AudioClipType.h"

class AudioClipInfo {
public:
    std::vector<std::string> Name;
    AudioClipType Type = AudioClipType::Empty;
    // Resource path of the clip, without extension ("Sounds/Halloween/Pop").
    std::string Url;

    void InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
    std::string GetName() const { return ToolsManager::GetTextLanguage(Name); }
};

class AudioClipConfig {
public:
    AudioClipConfig() = default;
    // Files the 24 entries: the looped effect sounds, then the tunes and taps.
    void Init();
    // Adds one entry; a type filed twice is a data error: logged, not added,
    // and false so that filing stops.
    bool InitAudioClipInfos(AudioClipType type, std::string_view name, std::string_view url);

    // The clip path of the type, or nullptr. A miss logs, except for Empty,
    // which silent buttons pass on purpose.
    const std::string* GetAudioClipByType(AudioClipType type) const;
    // The display name in the player's language, or "" with a log line.
    std::string GetAudioClipName(AudioClipType type) const;

    const wf::OrderedMap<AudioClipType, AudioClipInfo>& GetAudioClipInfos() const { return m_AudioClipInfos; }

private:
    const AudioClipInfo* FindLogged(AudioClipType type, bool logEmpty) const;

    wf::OrderedMap<AudioClipType, AudioClipInfo> m_AudioClipInfos;
};
