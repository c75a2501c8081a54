/*
 * Spawns two kinds of short-lived clones. Damage numbers start at a point fixed in Start and are
 * removed by a timed Destroy; golden coins go into a list that Update counts down about once per
 * game second. Awake has to find and hide the templates first, because the later steps clone them
 * or measure against them. Tapping a coin hides it and passes it to the event, while its removal
 * stays with Update.
 */
#include "panels/FloatingView.h"

#include <algorithm>

#include "core/scenes/GameControl.h"
#include "core/tools/CTUtils.h"
#include "core/tools/ToolsGlide.h"
#include "core/tools/ToolsManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Layout.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/FightSupport.h"
#include "panels/UIControl.h"
#include "platform/VibrationService.h"

namespace {

// Seconds a damage number lives.
constexpr float kNumberLife = 1.5f;

// Hands a tapped coin to the golden-coin event once that event takes taps.
template <typename Event>
void ClickGoldenCoin(Event& event, wf::GameObject* coin) {
    // The test is made at compile time on the template parameter, so an event type lacking this
    // method yields an empty function instead of a build error.
    if constexpr (requires { event.ClickGoldenCoin(coin, "GoldenCoin"); }) event.ClickGoldenCoin(coin, "GoldenCoin");
}

wf::Vec2 LocalPoint(const wf::GameObject& object, const wf::GameObject& layer) {
    const wf::Camera* camera = GameControl::Instance ? GameControl::Instance->m_Camera.Get() : nullptr;
    return CTUtils::World2UI(wf::layout::IsOnCanvas(object), CTUtils::WorldPosition(object), &layer, nullptr, camera);
}

}  // namespace

const char* FloatingView::NumberColour(int id) {
    switch (id) {
        case 2001: return "#35579e";
        case 2002: return "#c7d252";
        case 2003: return "#c86023";
        case 2004: return "#b958dd";
        case 2005: return "#a02639";
        case 2006: return "#dfdee3";
        default: return "#511319";
    }
}

void FloatingView::Awake() {
    m_FloatingText = fight::Child(&Owner(), "FloatingText");
    m_Obj2 = fight::Child(&Owner(), "FloatingText/Obj2");
    // Hidden templates stay out of sight; each clone is switched on separately after it is made.
    // SetActive here accepts a missing child.
    fight::SetActive(m_Obj2, false);
    fight::SetActive(fight::Child(&Owner(), "DevilsEye/MonsterEye"), false);
}

void FloatingView::Start() {
    wf::GameObject* row = UIControl::Instance ? UIControl::Instance->GetViewObject(ViewType::MonstersView) : nullptr;
    // Measured once, so numbers do not follow a row that moves later; without the row they start
    // at the layer's origin.
    if (row && m_FloatingText) m_MonstersViewPos = LocalPoint(*row, *m_FloatingText);
}

void FloatingView::ShowFloatingText2(int id, double value) {
    if (!m_Obj2 || !m_FloatingText || !GetEngine()) return;
    wf::GameObject* number = GetEngine()->Instantiate(*m_Obj2, m_FloatingText);
    number->SetActive(true);
    if (wf::Text* text = fight::ChildComponent<wf::Text>(number, "Text")) {
        // The view is used up within this statement, so it stays valid even if NumFormat returns a
        // temporary string.
        text->SetText(fight::Text(TextType::FontStyle1, std::string_view(ToolsManager::NumFormat(value))));
        if (auto colour = wf::Color::FromHex(NumberColour(id))) text->color = *colour;
    }
    const wf::Vec3 start{m_MonstersViewPos.x, m_MonstersViewPos.y, 0};
    // From a start of (0, -300) the end falls at x -250 to 250 and y 50 to 200, which spreads out
    // numbers shown together.
    const wf::Vec3 end{start.x + ToolsManager::GetRandom(-250.0f, 250.0f), start.y + ToolsManager::GetRandom(350.0f, 500.0f), 0};
    ToolsGlide::GlideMove(number, start, end);
    wf::Destroy(number, kNumberLife);
}

void FloatingView::ShowDevilsEye(float timer) {
    wf::GameObject* layer = fight::Child(&Owner(), "DevilsEye");
    wf::GameObject* coinTemplate = fight::Child(layer, "MonsterEye");
    wf::GameObject* corner1 = fight::Child(layer, "Object1");
    wf::GameObject* corner2 = fight::Child(layer, "Object2");
    if (!coinTemplate || !corner1 || !corner2 || !GetEngine()) {
        wf::Log::Error("ShowDevilsEye: DevilsEye");
        return;
    }
    const wf::Vec3 a = corner1->LocalPosition(), b = corner2->LocalPosition();
    // The corners may be placed either way round: x values 300 and -300 still give the range -300
    // to 300.
    const float x = ToolsManager::GetRandom(std::min(a.x, b.x), std::max(a.x, b.x));
    const float y = ToolsManager::GetRandom(std::min(a.y, b.y), std::max(a.y, b.y));

    wf::GameObject* coin = GetEngine()->Instantiate(*coinTemplate, layer);
    SmallGameManager* games = fight::Games();
    if (const Festival* season = games ? games->Christmas.GetFestivalByID() : nullptr) {
        if (wf::Image* image = coin->GetComponent<wf::Image>()) image->sprite = fight::IconKey(season->Icon);
    }
    coin->SetActive(true);
    CTUtils::SetLocalPosition(*coin, {x, y, -200});
    // The list holds a handle, so an object destroyed elsewhere reads as null in Update instead of
    // dangling.
    m_DevilsEyeObjList.push_back({coin->GetHandle(), timer});
    ToolsGlide::GlideScale(coin, {0.5f, 0.5f, 0.5f}, {1, 1, 1}, -1, 1);

    // The coin hides when tapped but stays listed until its time is up.
    wf::Handle<wf::GameObject> handle = coin->GetHandle();
    ToolsManager::OnClickAddListener(
        coin,
        [handle] {
            wf::GameObject* tapped = handle.Get();
            if (!tapped) return;
            if (wf::Button* button = tapped->GetComponent<wf::Button>()) button->SetInteractable(false);
            tapped->SetActive(false);
            if (SmallGameManager* manager = fight::Games()) ClickGoldenCoin(manager->DevilsEye, tapped);
        },
        AudioClipType::ButtonClick);

    if (FeelControl::Instance) FeelControl::Instance->PlayClickAudioSource0();
    const UserControl* control = UserControl::Instance;
    // A non-zero setting means no vibration; with zero, or before the player state exists, the
    // device vibrates.
    if (control && control->m_SData && control->m_SData->SettingsVibrate != 0) {
        wf::Log::Info("关闭");
    } else {
        wf::VibrationService::Shared().Vibrate(wf::VibrationService::kDefaultMilliseconds);
    }
}

void FloatingView::Update() {
    const UserControl* control = UserControl::Instance;
    if (!control) return;
    const float now = static_cast<float>(control->m_CurrentTimer);
    if (UpdataTimer > now) return;
    // The next tick counts from now, so a clock jump of several seconds costs each coin one unit,
    // not several.
    UpdataTimer = now + 1;
    for (DevilsEyeObj& coin : m_DevilsEyeObjList) coin.Timer -= 1;
    std::erase_if(m_DevilsEyeObjList, [](const DevilsEyeObj& coin) {
        // A coin shown for 3 goes 2, 1, 0 and leaves on the third tick; 2.5 also takes three.
        if (coin.Timer > 0) return false;
        if (wf::GameObject* go = coin.Go.Get()) {
            wf::Tweens::Kill(*go);
            wf::Destroy(go);
        }
        return true;
    });
}
