/*
 * Files sound entries by type and answers lookups for their clip path and display name. Both
 * getters go through FindLogged, which decides whether a miss writes an error line.
 */
#include "tables/audio/AudioClipConfig.h"

#include "engine/Log.h"
#include "tables/small/CatalogueFiling.h"

bool AudioClipConfig::InitAudioClipInfos(AudioClipType type, std::string_view name, std::string_view url) {
    AudioClipInfo info;
    info.Type = type;
    info.InitName(name);
    info.Url = std::string(url);
    return FileCatalogueRow(m_AudioClipInfos, "m_AudioClipInfos", type, std::move(info));
}

const AudioClipInfo* AudioClipConfig::FindLogged(AudioClipType type, bool logEmpty) const {
    const AudioClipInfo* info = m_AudioClipInfos.Find(type);
    // A missing Empty is reported for the name lookup but passed over for the path lookup.
    if (info == nullptr && (logEmpty || type != AudioClipType::Empty)) {
        wf::Log::Error("m_AudioClipInfos:" + NameOf(type));
    }
    return info;
}

const std::string* AudioClipConfig::GetAudioClipByType(AudioClipType type) const {
    const AudioClipInfo* info = FindLogged(type, false);
    // The pointer reaches into the catalogue's own entry, so it must not outlive it.
    return info ? &info->Url : nullptr;
}

std::string AudioClipConfig::GetAudioClipName(AudioClipType type) const {
    const AudioClipInfo* info = FindLogged(type, true);
    return info ? info->GetName() : std::string();
}
