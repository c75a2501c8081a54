/*
 * Runs the fight against one opponent after another as a small state machine kept in
 * m_GameStateType. NextTroublemaker opens a round, and hits reach PlayBar directly or through the
 * particle bursts that SkillAttack starts. Either PlayBar brings the health to 0 or TimerOut runs
 * down; both start BossDeath, which concludes the round at once, pays a victory after a pause and
 * opens the next round. Hits count only in GameProgress with m_IsDeath unset, so those two must
 * change together.
 */
#include "panels/ChallengeView.h"

#include <cstdio>
#include <string>

#include "core/scenes/MonsterControl.h"
#include "core/tools/ToolsGlide.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "panels/BaseBarView.h"
#include "panels/FightSupport.h"
#include "panels/FloatingView.h"
#include "panels/MonstersView.h"
#include "panels/UIControl.h"

namespace {

// The time limit of a boss round, counted in scaled game time.
constexpr float kBossSeconds = 30;

MonstersConfig* Monsters() { return GameConfig::Instance ? &GameConfig::Instance->m_MonstersConfig : nullptr; }

ChallengeData* Challenge() {
    UserControl* control = UserControl::Instance;
    return control && control->m_SData ? &control->m_SData->ChallengeDatas : nullptr;
}

bool NodeBought(int id) { return UserControl::Instance && UserControl::Instance->CheckInheritBuy(id); }

wf::ParticleEmitter* Emitter(wf::GameObject* go) { return go ? go->GetComponent<wf::ParticleEmitter>() : nullptr; }

void ShowAndPlay(wf::GameObject* go) {
    if (!go) return;
    go->SetActive(true);
    if (wf::ParticleEmitter* emitter = Emitter(go)) emitter->Play();
}

void StopRow() {
    if (MonstersView* row = UIControl::Find<MonstersView>(ViewType::MonstersView)) row->Stop();
}

// The remaining time as "N2" shows it; a pass that overshoots 0 shows 0.
std::string Seconds2(float seconds) {
    char text[32];
    // Two decimals are kept, so 12.346 reads "12.35".
    std::snprintf(text, sizeof text, "%.2f", seconds > 0 ? seconds : 0.0f);
    return text;
}

}  // namespace

void ChallengeView::Start() { SetUp(); }

void ChallengeView::SetUp() {
    // Both Start and StartBattle call this, in either order. The flag makes the second call do
    // nothing, so a running fight does not have its bars hidden again.
    if (m_SetUp) return;
    m_SetUp = true;
    wf::GameObject* self = &Owner();
    m_Bar = fight::Child(self, "Bar");
    m_BossBar = fight::Child(self, "BossBar");
    m_LV = fight::ChildComponent<wf::Text>(self, "LV/Text");
    m_Coin = fight::Child(self, "Coin");
    m_ConfettiFullscreen = fight::Child(self, "ConfettiFullscreen");
    m_Puff = fight::Child(self, "Puff");
    for (wf::GameObject* hidden : {m_Bar, m_BossBar, m_Coin, m_ConfettiFullscreen, m_Puff}) fight::SetActive(hidden, false);

    // Each coin of the kill burst that reaches the bar rings and pulses the gold icon.
    if (wf::ParticleEmitter* coins = Emitter(m_Coin)) {
        // Old listeners go first, so each particle plays one sound.
        coins->particleFinished.RemoveAllListeners();
        coins->particleFinished.AddListener([] {
            fight::PlaySound(AudioClipType::Coins);
            if (BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView)) ToolsGlide::GlideScale2(bar->GetCoinIcon1());
        });
    }

    m_Checkbox = fight::ChildComponent<wf::Toggle>(self, "Checkbox");
    if (m_Checkbox) {
        // The saved value is set without notifying, so setting up neither clicks nor writes the
        // setting back.
        if (const ChallengeData* challenge = Challenge()) m_Checkbox->SetIsOnWithoutNotify(challenge->Auto);
        m_Checkbox->onValueChanged.RemoveAllListeners();
        m_Checkbox->onValueChanged.AddListener([](bool on) {
            if (ChallengeData* challenge = Challenge()) challenge->Auto = on;
            fight::PlaySound(AudioClipType::ButtonClick);
        });
    }
    if (wf::Text* label = fight::ChildComponent<wf::Text>(self, "Checkbox/Text")) {
        label->SetText(NodeBought(7209) ? "<color=#28cb6e>自动BOSS</color>" : "自动挑战");
    }

    // Each bought node overwrites the one before.
    const std::pair<int, double> tapFactors[] = {{7574, 0.6}, {7575, 0.7}, {7576, 0.8}, {7577, 0.9}, {7578, 1.0}};
    // With 7574 and 7576 bought, the factor becomes 0.6 and then 0.8, and 0.8 stays. It is worked
    // out during set-up only; a node bought later does not change it here.
    for (const auto& [node, factor] : tapFactors) {
        if (NodeBought(node)) m_Tmp = factor;
    }
}

void ChallengeView::StartBattle() {
    SetUp();
    // The first round goes through the default branch of BossDeath: one second of waiting, then
    // NextTroublemaker, with no payment.
    StartRoutine(BossDeath(GameStateType::GameStart, 1));
}

wf::Routine ChallengeView::BossDeath(GameStateType gameStateType, float timer) {
    // This runs before the first wait, so the round is closed the moment the routine starts. With
    // a timer of 1, a victory pays after one second and the next opponent comes one second later.
    // A defeat waits a fixed 2 seconds, whatever timer says.
    Conclude(gameStateType);
    switch (gameStateType) {
        case GameStateType::GameVictory:
            co_await wf::WaitForSeconds(timer);
            PayVictory();
            co_await wf::WaitForSeconds(1);
            break;
        case GameStateType::GameFail:
            co_await wf::WaitForSeconds(2);
            break;
        default:
            co_await wf::WaitForSeconds(timer);
            break;
    }
    NextTroublemaker();
}

void ChallengeView::Conclude(GameStateType gameStateType) {
    // Leaving GameProgress is what makes PlayBar and SkillAttack refuse further hits and makes a
    // running TimerOut end itself.
    m_GameStateType = gameStateType;
    StopRow();
    ChallengeData* challenge = Challenge();
    if (gameStateType == GameStateType::GameVictory) {
        m_CurrentHP = 0;
        m_IsDeath = true;
        ShowAndPlay(m_Coin);
        MonstersConfig* monsters = Monsters();
        if (challenge) {
            // First asks for the confetti and is used up by showing it. A boss kill sets it here;
            // PayVictory sets it after a level change, so the next kill celebrates too.
            if (monsters && monsters->CheckBoss()) challenge->First = true;
            if (challenge->First) {
                ShowAndPlay(m_ConfettiFullscreen);
                challenge->First = false;
            }
        }
        if (MonsterControl::Instance) MonsterControl::Instance->SetBossNum();
        fight::PlaySound(AudioClipType::Win);
    } else if (gameStateType == GameStateType::GameFail) {
        // SetL runs before the toggle is brought in line, so the toggle shows the value Auto has
        // afterwards. Its handler then writes that same value back, which changes nothing.
        if (MonstersConfig* monsters = Monsters()) monsters->SetL(GameStateType::GameFail);
        // Switching the toggle off runs its handler, which clicks.
        if (m_Checkbox && challenge) m_Checkbox->SetIsOn(challenge->Auto);
        fight::PlaySound(AudioClipType::Lose);
    }
}

void ChallengeView::PayVictory() {
    fight::SetActive(m_Bar, false);
    fight::SetActive(m_BossBar, false);
    MonstersConfig* monsters = Monsters();
    // The kill is already counted and the level not yet moved: the gold of the level just won.
    if (monsters) monsters->GetBossCoins(MonsterControl::Instance ? MonsterControl::Instance->GetBossIdx() : 0, true);
    ChallengeData* challenge = Challenge();
    SmallGameManager* games = fight::Games();
    // Auto is read here, after the pause, so switching the toggle between the kill and the payment
    // still decides whether the level moves. With it off SetL is not called.
    if (challenge && challenge->Auto) {
        if (monsters) monsters->SetL(GameStateType::GameVictory);
        challenge->First = true;
        if (games) fight::CheckDrop(games->DuanFestival);
    }
    if (challenge) challenge->KN += 1;
    if (games) {
        fight::CheckDrop(games->Halloween);
        fight::CheckDrop(games->Festival10021);
    }
}

void ChallengeView::NextTroublemaker() {
    // The state is set before TimerOut starts below, because that routine ends at once in any
    // other state.
    m_GameStateType = GameStateType::GameProgress;
    if (wf::ParticleEmitter* coins = Emitter(m_Coin)) coins->Clear();
    fight::SetActive(m_Coin, false);
    fight::SetActive(m_ConfettiFullscreen, false);
    m_IsDeath = false;
    if (m_Bar) m_Bar->Transform().localScale = m_BarVector;
    const ChallengeData* challenge = Challenge();
    if (m_LV && challenge) m_LV->SetText(fight::Text(TextType::LV, challenge->L));
    MonstersConfig* monsters = Monsters();
    // Only boss rounds have a time limit; the others last until the health is gone.
    if (monsters && monsters->CheckBoss()) StartRoutine(TimerOut(kBossSeconds));
    // Without a configuration the opponent gets 1 health, which keeps the maximum above zero.
    m_MaxHP = m_CurrentHP = monsters ? monsters->GetBossHp() : 1;
    UpdateBar();
    if (MonsterControl::Instance) MonsterControl::Instance->SetIcon();
    if (MonstersView* row = UIControl::Find<MonstersView>(ViewType::MonstersView)) row->Play();
}

wf::Routine ChallengeView::TimerOut(float timer) {
    wf::Text* countdown = fight::ChildComponent<wf::Text>(m_BossBar, "Timer/Text");
    // The limit runs on the scaled time really gone by, whatever the frame rate.
    double last = wf::Time::ScaledTime();
    while (true) {
        // Each pass checks the state first, so a round that ended during the wait stops its own
        // timer and clears the remaining time.
        if (m_GameStateType != GameStateType::GameProgress) {
            m_BossTimeLeft = 0;
            co_await wf::NextFrame();
            co_return;
        }
        m_BossTimeLeft = timer;
        if (countdown) countdown->SetText(Seconds2(timer));
        if (timer <= 0 && !m_IsDeath) {
            wf::Log::Info("失败");
            // One more frame is granted after the time is up, so that a hit landing in it can
            // still win.
            co_await wf::NextFrame();
            // A kill in that frame has ended the fight already.
            if (m_GameStateType == GameStateType::GameProgress && !m_IsDeath) {
                StartRoutine(BossDeath(GameStateType::GameFail, 1));
            }
            co_return;
        }
        co_await wf::WaitForSeconds(0.01);
        const double now = wf::Time::ScaledTime();
        // The wait can last longer than asked. In frames of 0.016 seconds, taking off 0.01 per
        // pass would stretch 30 seconds to 48; the measured difference keeps it at 30. The clock
        // stays a double and only the small difference becomes a float.
        timer -= static_cast<float>(now - last);
        last = now;
    }
}

void ChallengeView::PlayBar(int id, SkillAttType type, bool isDouble) {
    if (m_GameStateType != GameStateType::GameProgress || m_IsDeath) return;
    UserControl* control = UserControl::Instance;
    MonstersConfig* monsters = Monsters();
    const MonsterData* data = control ? control->GetMonsterDataByID(id) : nullptr;
    if (!data || !monsters) return;
    // The factor from the nodes applies to SkillAttack hits of every id but 2000; other hits count
    // in full. With m_Tmp at 0.6 and an attack sum of 100, the hit is 60.
    const double k = id != 2000 && type == SkillAttType::SkillAttack ? m_Tmp : 1;
    const double hit = k * monsters->GetAttSum(*data, type, isDouble);
    m_CurrentHP = m_CurrentHP - hit;
    // Health stops at 0, so 50 minus a hit of 60 shows as 0. The floating text below still names
    // the full 60.
    if (m_CurrentHP <= 0) m_CurrentHP = 0;
    UpdateBar();
    if (MonsterControl::Instance) {
        ToolsGlide::GlideScale2(MonsterControl::Instance->GetAvatar());
        MonsterControl::Instance->PlayAudio();
    }
    if (FloatingView* floating = UIControl::Find<FloatingView>(ViewType::FloatingView)) floating->ShowFloatingText2(id, hit);
    // Step A of the victory runs at once and marks the kill, so later hits of this frame are refused.
    if (m_CurrentHP <= 0) StartRoutine(BossDeath(GameStateType::GameVictory, 1));
}

// Starts the particle burst that carries a skill's damage; the damage itself is dealt later by
// PlayBar. A call that comes while the burst is still running is dropped, not queued.
void ChallengeView::SkillAttack(int id, wf::GameObject* go, SkillAttType skillAttType) {
    if (m_GameStateType != GameStateType::GameProgress || m_IsDeath) return;
    wf::ParticleEmitter* burst = fight::ChildComponent<wf::ParticleEmitter>(go, "AlignToDirection");
    if (!burst) {
        wf::Log::Error("AlignToDirection:" + std::to_string(id));
        return;
    }
    // A burst is never restarted while it runs.
    if (burst->IsPlaying()) return;

    UserControl* control = UserControl::Instance;
    MonstersConfig* monsters = Monsters();
    const MonsterData* data = control ? control->GetMonsterDataByID(id) : nullptr;
    const CharacterData* equipment = control ? control->GetCharacterDatasByID(id) : nullptr;
    const float r = ToolsManager::GetRandom(0.0f, 100.0f);
    // The roll lies between 0 and 100 and is critical when the chance reaches it: a chance of 25
    // succeeds on a roll of 20 and not on 30. Without equipment a default CharacterData is used;
    // without monster data the hit is never critical.
    const bool critical = data && monsters && monsters->GetCriticalPro(*data, equipment ? *equipment : CharacterData{}) >= r;

    if (critical) {
        burst->texture = fight::Texture("IceBubble");
        if (m_Puff && GetEngine()) {
            // Each critical hit gets its own copy, so several can overlap while m_Puff stays
            // hidden as the template. The copy inherits that hidden state and has to be activated.
            wf::GameObject* puff = GetEngine()->Instantiate(*m_Puff, &Owner());
            puff->SetActive(true);
            if (wf::ParticleEmitter* effect = Emitter(puff)) {
                wf::Handle<wf::GameObject> handle = puff->GetHandle();
                // The copy removes itself once its effect has stopped. One without an emitter
                // would never report a stop, so the other branch schedules its removal directly.
                effect->stopped.AddListener([handle] { wf::Destroy(handle.Get(), 1); });
                effect->Play();
            } else {
                wf::Destroy(puff, 1);
            }
        }
    } else {
        // The burst object is reused, so the ordinary texture must be put back after a critical
        // one.
        burst->texture = fight::Texture("ColorBubble");
    }

    // One hit per particle that arrives, and one more when the burst ends, all with the same roll.
    wf::Handle<ChallengeView> self = this;
    // The burst belongs to another object and may outlast this view, hence the handle. PlayBar
    // checks the round again at each arrival, so particles landing after the kill do nothing, and
    // those landing once the next round is open hit the new opponent.
    auto hit = [self, id, skillAttType, critical] {
        if (ChallengeView* view = self.Get()) view->PlayBar(id, skillAttType, critical);
    };
    // The listeners of the previous burst are removed, otherwise its hits would be added to these
    // with the old critical roll. A burst of 5 arriving particles deals 6 hits.
    burst->particleFinished.RemoveAllListeners();
    burst->particleFinished.AddListener(hit);
    burst->stopped.RemoveAllListeners();
    burst->stopped.AddListener(hit);
    burst->Play();
}

void ChallengeView::UpdateBar() {
    // Both bars are hidden first and one is shown again, so the right bar appears when a round
    // changes between boss and ordinary opponent.
    fight::SetActive(m_Bar, false);
    fight::SetActive(m_BossBar, false);
    const std::string caption = ToolsManager::NumFormat(m_CurrentHP) + "/" + ToolsManager::NumFormat(m_MaxHP);
    MonstersConfig* monsters = Monsters();
    if (monsters && monsters->CheckBoss()) {
        fight::SetActive(m_BossBar, true);
        if (wf::Slider* slider = m_BossBar ? m_BossBar->GetComponent<wf::Slider>() : nullptr) {
            // The division comes before the narrowing to float, so 250 of 1000 gives 0.25; a
            // maximum of 0 gives an empty bar. The slider then glides to that value over 0.2
            // seconds.
            const float ratio = m_MaxHP > 0 ? static_cast<float>(m_CurrentHP / m_MaxHP) : 0.0f;
            wf::Tweens::SliderValue(*slider, ratio, 0.2f).SetEase(wf::Ease::InOutQuad);
        }
        if (wf::Text* text = fight::ChildComponent<wf::Text>(m_BossBar, "Text")) text->SetText(caption);
    } else {
        fight::SetActive(m_Bar, true);
        ToolsUI::SetBar(m_Bar, m_CurrentHP, m_MaxHP, caption);
    }
}
