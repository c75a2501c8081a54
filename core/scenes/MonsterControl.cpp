/*
 * Awake looks up the child objects once and keeps raw pointers to them, which the other methods
 * test before use. A fight round starts with SetIcon, which draws an index and hands it to
 * ShowBoss; that stores it in m_BossIdx and paints the avatar. SetBossNum later credits the win to
 * the stored index, so it must run before the next opponent is drawn.
 */
#include "core/scenes/MonsterControl.h"

#include <string>

#include "core/loop/UserControl.h"
#include "core/scenes/AudioSourcePlay.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Log.h"
#include "engine/ui/SpriteRenderer.h"
#include "tables/GameConfig.h"

MonsterControl* MonsterControl::Instance = nullptr;

namespace {
// The sprite path of an icon key; "" (the catalogue logs the miss) when it has none.
std::string Icon(const std::string& key) {
    if (!GameConfig::Instance) return "";
    const std::string* path = GameConfig::Instance->m_IconConfig.GetIconsByKey(key);
    return path ? *path : "";
}

void SetSprite(wf::GameObject* object, const std::string& key) {
    if (!object) return;
    if (auto* sprite = object->GetComponent<wf::SpriteRenderer>()) sprite->sprite = Icon(key);
}
}  // namespace

void MonsterControl::Awake() {
    Instance = this;
    m_Avatar = Owner().Find("Avatar");
    if (m_Avatar) {
        m_Avatar->SetActive(false);
        m_AvatarAudioSourcePlay = m_Avatar->GetComponent<AudioSourcePlay>();
    }
    m_AvatarIcon = Owner().Find("Avatar/Icon");
    m_AvatarBorder = Owner().Find("Avatar/Border");
    m_AvatarStars = Owner().Find("Avatar/Stars");
    wf::GameObject* bat = Owner().Find("Bat/Image");
    m_BatImage = bat ? bat->GetComponent<wf::SpriteRenderer>() : nullptr;
}

void MonsterControl::Start() { SetBatImage(); }

void MonsterControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MonsterControl::SetBatImage() {
    if (!m_BatImage) return;
    const UserControl* control = UserControl::Instance;
    // Without a UserControl the player counts as one who has not paid.
    const bool paid = control && control->m_UData.CumulativeConsumption != 0;
    m_BatImage->sprite = Icon(paid ? "pingfen2" : "pingfen1");
}

void MonsterControl::SetIcon() {
    // 64 is the fallback number of bosses when no configuration is loaded.
    const int bosses = GameConfig::Instance ? GameConfig::Instance->ChallengeMaxBoss : 64;
    ShowBoss(ToolsManager::GetRandom(0, bosses));
}

void MonsterControl::ShowBoss(int idx) {
    m_BossIdx = idx;
    if (m_Avatar) m_Avatar->SetActive(true);
    // The icon key is the index written as text: boss 5 uses the key "5".
    SetSprite(m_AvatarIcon, std::to_string(m_BossIdx));

    // Stays 0 when no record is found, so the grade lookup below still runs and the avatar is
    // shown with the grade for no wins.
    int wins = 0;
    const UserControl* control = UserControl::Instance;
    const ChallengeBossData* record = control && control->m_SData ? control->m_SData->ChallengeBossDatas.Find(m_BossIdx) : nullptr;
    if (record) {
        wins = record->Num;
    } else {
        // A player state always has every record; a lost one shows as a boss never beaten.
        wf::Log::Error("ChallengeBossDatas:" + std::to_string(m_BossIdx));
    }
    const ChallengeBossInfo* grade =
        GameConfig::Instance ? GameConfig::Instance->m_MonstersConfig.GetChallengeBossInfos(wins) : nullptr;
    // Without a grade the icon has already changed, while the border and stars keep their previous
    // look.
    if (!grade) return;
    if (m_AvatarBorder) m_AvatarBorder->SetActive(true);
    // A grade whose Border is 3 uses the icon key "Border3".
    SetSprite(m_AvatarBorder, "Border" + std::to_string(grade->Border));
    ToolsUI::SetStars1(m_AvatarStars, grade->Stars);
}

void MonsterControl::PlayAudio() {
    if (!m_AvatarAudioSourcePlay) {
        wf::Log::Error("audio is null");
        return;
    }
    m_AvatarAudioSourcePlay->Play(AudioClipType::Empty);
}

void MonsterControl::SetBossNum() {
    UserControl* control = UserControl::Instance;
    ChallengeBossData* record = control && control->m_SData ? control->m_SData->ChallengeBossDatas.Find(m_BossIdx) : nullptr;
    if (!record) {
        wf::Log::Error("m_BossIdx:" + std::to_string(m_BossIdx));
        return;
    }
    // Changes the player state in memory only; the border and stars on screen follow at the next
    // ShowBoss for this boss.
    record->Num += 1;
}
