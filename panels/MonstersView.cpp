/*
 * Runs the attacker row: sets up its slots, feeds their particle emitters and turns arrivals, taps
 * and gestures into attacks on ChallengeView. Init fills m_Info from the gem keeper's m_Dic, and
 * the streams, charges and attacks all work through that map, so they do nothing before it.
 * Whether an attacker is unlocked is read from its UserControl record at each use, not stored
 * here. A tap or gesture passes the fight check and then the charge check before SkillAttack, and
 * RandomGem follows for a ball.
 */
#include "panels/MonstersView.h"

#include <cmath>
#include <functional>

#include "core/scenes/GameControl.h"
#include "core/tools/CTUtils.h"
#include "core/tools/ToolsGlide.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Log.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MinGameMonsters.h"
#include "panels/ChallengeView.h"
#include "panels/FightSupport.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"

namespace {

constexpr int kHero = 2000;
// The hero's tap hint, in the three languages.
constexpr const char* kHint = "点我！`點我！`Tap me!";

MonsterData* Record(int id) { return UserControl::Instance ? UserControl::Instance->GetMonsterDataByID(id) : nullptr; }

// A missing record counts as locked, so callers may pass the result of Record straight in.
bool Unlocked(const MonsterData* data) { return data && data->S == InfoState::U; }

// The form is picked by the record's Idx, so a change of Idx changes both icon and particle
// texture the next time they are set. Null when the config, the monster's info or the form is
// missing.
const MonsterFormInfo* FormOf(const MonsterData& data) {
    if (!GameConfig::Instance) return nullptr;
    const MonsterInfo* info = GameConfig::Instance->m_MonstersConfig.GetMonsterInfosByID(data.ID);
    return info ? info->GetMonsterFormInfo(data.Idx) : nullptr;
}

wf::ParticleEmitter* Stream(wf::GameObject* slot) {
    return fight::ChildComponent<wf::ParticleEmitter>(slot, "WorldSpaceConstraintAttractor");
}

void SetSprite(wf::GameObject* go, const std::string& sprite) {
    if (wf::Image* image = go ? go->GetComponent<wf::Image>() : nullptr) image->sprite = sprite;
}

void SetInteractable(wf::GameObject* slot, bool flag) {
    if (wf::Button* button = slot ? slot->GetComponent<wf::Button>() : nullptr) button->SetInteractable(flag);
}

// The festival drop checks that follow a ball's own tap.
void CheckBallDrops(SmallGameManager& games, int id) {
    switch (id) {
        case 2001: fight::CheckDrop(games.Festival10019); fight::CheckDrop(games.Festival10028); break;
        case 2002: fight::CheckDrop(games.Festival10022); fight::CheckDrop(games.Festival10030); break;
        case 2003: fight::CheckDrop(games.Festival10023); fight::CheckDrop(games.Festival10031); break;
        case 2004: fight::CheckDrop(games.Festival10025); fight::CheckDrop(games.Festival10032); break;
        case 2005: fight::CheckDrop(games.Festival10027); break;
        case 2006: fight::CheckDrop(games.Festival10029); break;
        default: break;
    }
}

// Run for taps on the hero and on the balls alike; the gesture attack has its own check instead.
void CheckTapDrops() {
    if (SmallGameManager* games = fight::Games()) {
        fight::CheckDrop(games->WorldHealthDay);
        fight::CheckDrop(games->Festival10017);
    }
}

}  // namespace

MinGameMonsters* MonstersView::Model() const {
    SmallGameManager* games = fight::Games();
    return games ? &games->MinMonsters : nullptr;
}

void MonstersView::Awake() { m_AttText = fight::ChildComponent<wf::Text>(&Owner(), "Att/Text"); }

void MonstersView::Start() {
    if (GameControl* game = GameControl::Instance) {
        const wf::Vec3 here = Owner().LocalPosition();
        // Only the height comes from m_PintPos; x and z stay as the scene placed them.
        CTUtils::SetLocalPosition(Owner(), {here.x, game->m_PintPos.y, here.z});
    }
    // The divider under the row, when the scene has one.
    if (wf::GameObject* divider = UIControl::Instance ? fight::Child(&UIControl::Instance->Owner(), "CutApartView") : nullptr) {
        ToolsUI::SetPost(divider);
    }
    if (m_AttText && UserControl::Instance && UserControl::Instance->m_SData) {
        m_AttText->SetText(ToolsManager::NumFormat(UserControl::Instance->m_SData->BuildingsProduceSum2));
    }
}

void MonstersView::Init() {
    MinGameMonsters* model = Model();
    if (!model) {
        wf::Log::Error("MonstersView: no MinMonsters");
        return;
    }
    int position = 0;
    for (const auto& [id, gem] : model->m_Dic) {
        // Slots are numbered by position in m_Dic, not by id. The position advances even when a
        // slot is missing, so one gap does not shift the attackers after it.
        wf::GameObject* slot = fight::Child(&Owner(), "GameObject/MonsterInfo" + std::to_string(position++));
        if (!slot) {
            wf::Log::Error("MonsterInfo:" + std::to_string(id));
            continue;
        }
        slot->SetActive(true);
        m_Info.Insert(id, SkillInfo{slot->GetHandle()});
        // The listener keeps a handle instead of this, so a tap that comes after the view is gone
        // does nothing.
        wf::Handle<MonstersView> self = this;
        ToolsManager::OnClickAddListener(
            slot,
            [self](int value) {
                if (MonstersView* view = self.Get()) view->OnClick(value);
            },
            id, AudioClipType::Empty);

        const MonsterData* data = Record(id);
        const bool unlocked = Unlocked(data);
        // A locked attacker's emitters are left alone here; UPAtt sets them up once its record is
        // unlocked.
        if (unlocked) SetEmitters(id, slot);
        if (const MonsterFormInfo* form = data ? FormOf(*data) : nullptr) SetSprite(fight::Child(slot, "Image"), form->Icon);
        // The hero has no charge: the gem, lock and bar below belong to the balls only.
        if (id == kHero) continue;
        wf::GameObject* gemImage = fight::Child(slot, "Gem");
        // Hidden until RedrawCharge finds the ball fully charged, though an unlocked ball already
        // gets its sprite below.
        fight::SetActive(gemImage, false);
        fight::SetActive(fight::Child(slot, "LockGrey"), !unlocked);
        SetInteractable(slot, unlocked);
        fight::SetActive(fight::Child(slot, "Bar"), unlocked);
        if (unlocked) SetSprite(gemImage, fight::IconKey(model->GetGem(id)));
    }
    if (const SkillInfo* hero = m_Info.Find(kHero)) {
        if (wf::Text* label = fight::ChildComponent<wf::Text>(hero->go.Get(), "Text/Label")) {
            label->SetText(ToolsManager::GetTextLanguage(ToolsManager::SetTextLanguage(kHint)));
        }
    }
    SetHint(true);
}

// Copies the attacker's current numbers into both emitters: GetNumber gives the emission rate,
// GetAttackSpeed the particle lifetime and AttRange the size. They are copies, so a later change
// of the record shows only after another call, which UPAtt makes for the whole row. Without a
// record, form or config the emitters stay as they were.
void MonstersView::SetEmitters(int id, wf::GameObject* slot) {
    const MonsterData* data = Record(id);
    const MonsterFormInfo* form = data ? FormOf(*data) : nullptr;
    if (!form || !GameConfig::Instance) return;
    const MonstersConfig& monsters = GameConfig::Instance->m_MonstersConfig;
    const float rate = monsters.GetNumber(*data);
    const float lifetime = monsters.GetAttackSpeed(*data);
    const float size = static_cast<float>(monsters.AttRange(id));

    if (wf::ParticleEmitter* stream = Stream(slot)) {
        stream->loop = true;
        stream->duration = 1;
        stream->startSpeed = 1;
        stream->rateOverTime = rate;
        stream->lifetime = lifetime;
        stream->startSize = size;
        stream->texture = form->texture;
        // UPAtt comes through here again for the same emitter. Without clearing first, each
        // refresh would add a listener and one particle would land several hits.
        stream->particleFinished.RemoveAllListeners();
        stream->particleFinished.AddListener([id] {
            // Tested when the particle arrives, not when it is emitted, because particles in
            // flight outlast Stop and may land after the fight has ended or the troublemaker has
            // died.
            if (!FightRunning()) return;
            if (ChallengeView* fightView = UIControl::Find<ChallengeView>(ViewType::ChallengeView)) {
                fightView->PlayBar(id, SkillAttType::NormalAttack, false);
            }
        });
        stream->Play();
    }
    // The burst is only prepared here, not played. The hero's burst uses the fixed ColorBubble
    // texture, while a ball's uses the same texture as its stream.
    if (wf::ParticleEmitter* burst = fight::ChildComponent<wf::ParticleEmitter>(slot, "AlignToDirection")) {
        burst->texture = id == kHero ? fight::Texture("ColorBubble") : form->texture;
        burst->duration = 1;
        burst->loop = false;
        burst->startSpeed = 1;
        burst->rateOverTime = rate;
        burst->lifetime = lifetime;
        burst->startSize = size;
    }
}

// Only starts or stops the streams; their rate, lifetime and texture stay as SetEmitters last left
// them.
void MonstersView::Play() {
    for (const auto& [id, info] : m_Info) {
        wf::ParticleEmitter* stream = Stream(info.go.Get());
        if (!stream) continue;
        if (Unlocked(Record(id))) {
            stream->Play();
        } else {
            stream->Stop();
        }
    }
}

void MonstersView::Stop() {
    for (const auto& [id, info] : m_Info) {
        if (wf::ParticleEmitter* stream = Stream(info.go.Get())) stream->Stop();
    }
}

void MonstersView::UPAtt() {
    for (const auto& [id, info] : m_Info) {
        if (Unlocked(Record(id))) SetEmitters(id, info.go.Get());
    }
}

void MonstersView::ChangeAtt() {
    // Looked up again when no text has been found so far, so the method does not depend on Awake
    // having found it.
    if (!m_AttText) m_AttText = fight::ChildComponent<wf::Text>(&Owner(), "Att/Text");
    if (!m_AttText || !UserControl::Instance || !UserControl::Instance->m_SData) return;
    m_AttText->SetText(ToolsManager::NumFormat(UserControl::Instance->m_SData->BuildingsProduceSum2));
    ToolsGlide::GlideScale2(&m_AttText->Owner());
}

void MonstersView::Update() {
    UserControl* control = UserControl::Instance;
    if (!control) return;
    const float now = static_cast<float>(control->m_CurrentTimer);
    // UpdateTimer is not advanced while the game is stopped, so the row steps on the first frame
    // after the start if a second has passed. A jump of the counter is not made up for: with
    // UpdateTimer at 13 and the counter at 15, one step runs and 16 is stored.
    if (UpdateTimer > now || !control->IsStartGame()) return;
    UpdateTimer = now + 1;
    if (MinGameMonsters* model = Model()) {
        for (const auto& [id, info] : m_Info) {
            if (id == kHero || !Unlocked(Record(id))) continue;
            // The model is stepped before the redraw so that the bar shows this second's charge,
            // not the last one's.
            model->Update(id);
            RedrawCharge(id, info.go.Get());
        }
    }
    // Counts the steps of this method, not frames. A tap on the hero sets it back to 0, so the
    // hint returns on the 30th step after the last tap.
    NewUpdateTimer += 1;
    if (NewUpdateTimer >= 30) {
        SetHint(true);
        NewUpdateTimer = 0;
    }
}

void MonstersView::RedrawCharge(int id, wf::GameObject* slot) {
    MinGameMonsters* model = Model();
    wf::GameObject* bar = fight::Child(slot, "Bar");
    if (!model || !bar) return;
    bar->SetActive(true);
    const double value = model->GetValue(id);
    const double max = model->GetMaxValue(id);
    wf::GameObject* gem = fight::Child(slot, "Gem");
    // Full is judged on the unrounded value, while the label rounds: at 29.6 of 30 the bar reads
    // 30 but the gem stays hidden until the value really reaches 30.
    if (value >= max) {
        fight::SetActive(gem, true);
        SetSprite(gem, fight::IconKey(model->GetGem(id)));
        ToolsUI::SetBar(bar, value, max, "MAX");
    } else {
        fight::SetActive(gem, false);
        const std::string shown = std::to_string(std::llround(value));
        ToolsUI::SetBar(bar, value, max, fight::Text(TextType::WPText29, std::string_view(shown),
                                                     std::string_view(ToolsManager::NumberText(static_cast<float>(max)))));
    }
}

void MonstersView::SetHint(bool shown) {
    if (const SkillInfo* hero = m_Info.Find(kHero)) fight::SetActive(fight::Child(hero->go.Get(), "Text"), shown);
}

// A true result also means that ChallengeView was found, which OnClick relies on when it uses the
// view without a null test.
bool MonstersView::FightRunning() {
    const ChallengeView* fightView = UIControl::Find<ChallengeView>(ViewType::ChallengeView);
    return fightView && fightView->m_GameStateType == GameStateType::GameProgress && !fightView->m_IsDeath;
}

void MonstersView::ShowError(const std::string& text) {
    if (TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView)) tips->ShowInformation(TextType::InformationErrorTitle, text, 2);
}

void MonstersView::OnClick(int id) {
    wf::Log::Info("id:" + std::to_string(id));
    // The hint is hidden and its count restarted before the fight check, so tapping the hero
    // clears the hint even when no fight is running.
    if (id == kHero) {
        SetHint(false);
        NewUpdateTimer = 0;
    }
    if (!FightRunning()) return;
    const SkillInfo* info = m_Info.Find(id);
    if (!info) {
        wf::Log::Info("id:" + std::to_string(id));
        return;
    }
    ChallengeView* fightView = UIControl::Find<ChallengeView>(ViewType::ChallengeView);
    // The hero returns here, so neither the purchase check nor the charge check below applies to
    // it.
    if (id == kHero) {
        fightView->SkillAttack(kHero, info->go.Get(), SkillAttType::SkillAttack);
        CheckTapDrops();
        return;
    }
    if (!UserControl::Instance || !UserControl::Instance->CheckInheritBuy(7574)) {
        ShowError("未解锁魔法，点击之力！");
        return;
    }
    MinGameMonsters* model = Model();
    // A true result from Opened means the ball may not fire yet. The call spends the charge when
    // it succeeds, so it must stay behind the purchase check; otherwise a refused tap would cost
    // the charge.
    if (!model || model->Opened(id)) {
        ShowError("时间未到！");
        return;
    }
    fightView->SkillAttack(id, info->go.Get(), SkillAttType::SkillAttack);
    // Comes after the attack, and only for a tap that really fired, so a refused tap leaves the
    // ball's gem as it was.
    model->RandomGem(id);
    CheckTapDrops();
    if (SmallGameManager* games = fight::Games()) CheckBallDrops(*games, id);
}

// One gesture can fire several balls, since the loop goes on after a match. Unlike a tap, it does
// not ask for purchase 7574 and shows no error when a ball is still charging.
void MonstersView::StunsSkill(const std::string& nameGesture) {
    if (!FightRunning()) return;
    MinGameMonsters* model = Model();
    if (!model) return;
    for (const auto& [id, info] : m_Info) {
        if (id == kHero || !Unlocked(Record(id)) || model->GetGem(id) != nameGesture) continue;
        // Tested last, so a charge is spent only on a matching gem.
        if (model->Opened(id)) continue;
        // Sits inside the loop, so a gesture that fires three balls makes this check three times.
        if (SmallGameManager* games = fight::Games()) fight::CheckDrop(games->ChildrenDay);
        if (ChallengeView* fightView = UIControl::Find<ChallengeView>(ViewType::ChallengeView)) {
            fightView->SkillAttack(id, info.go.Get(), SkillAttType::AngerAttack);
        }
        model->RandomGem(id);
    }
}
