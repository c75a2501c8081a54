// The sound rows: the effect sounds are named after their type and live under
// one folder; the tunes and tap sounds have their own names and files.
#include "tables/audio/AudioClipConfig.h"

namespace {

struct AudioRow {
    AudioClipType type;
    const char* name;
    const char* url;
};

constexpr AudioRow kWrittenRows[] = {
    {AudioClipType::BG1, "万圣之夜", "Sounds/background music/bg1"},
    {AudioClipType::BG2, "恶魔万圣节", "Sounds/background music/bg2"},
    {AudioClipType::BG3, "僵尸放克", "Sounds/background music/bg3"},
    {AudioClipType::BG4, "古怪的万圣节", "Sounds/background music/bg4"},
    {AudioClipType::Click1, "街机`街機`Arcade", "Sounds/Click/Special & Powerup (54)"},
    {AudioClipType::Click2, "经典`經典`Classic", "Sounds/Click/Special & Powerup (37)"},
    {AudioClipType::Click3, "铃音`鈴音`Bell", "Sounds/Click/Alert (2)"},
    {AudioClipType::Click4, "泡泡`泡泡`Bubble", "Sounds/Click/Special & Powerup (19)"},
};

}  // namespace

void AudioClipConfig::Init() {
    for (int v = static_cast<int>(AudioClipType::BackgroundMusic); v < static_cast<int>(AudioClipType::End); ++v) {
        const auto type = static_cast<AudioClipType>(v);
        const std::string name = NameOf(type);
        if (!InitAudioClipInfos(type, name, "Sounds/Halloween/" + name)) return;
    }
    for (const AudioRow& row : kWrittenRows) {
        if (!InitAudioClipInfos(row.type, row.name, row.url)) return;
    }
}
