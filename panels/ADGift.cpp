/*
 * Runs one gift block from the tap to the payout. ButtonAD decides whether a video may be shown,
 * CallbackButtonAD books the view and asks the server for the bottles, and CallbackMagicBottle
 * updates the currency bar and runs the panel's redraw. The day and its count sit in the player's
 * SavedData, while the end of the cooldown sits in the object itself. Bind has to run first, since
 * it finds the widgets and wires the button.
 */
#include "panels/ADGift.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "panels/BaseBarView.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelToast.h"
#include "panels/PanelWiring.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

// Tests for a different day, not a later one, so the turn of the year also starts a new count: 365
// stored against 1 today gives 0.
void CheckDayCount(int& day, int& count) {
    const int today = ToolsManager::GetDayOfYear();
    if (today == day) return;
    day = today;
    count = 0;
}

void ADGift::Bind(wf::GameObject* block, wf::Component* owner, std::function<void()> redraw) {
    m_Owner = owner;
    m_Redraw = std::move(redraw);
    m_Philanthropist = block;
    if (!block) return;
    m_ButtonADImage = block->Find("Button/Reward/Image");
    m_ButtonADText = block->Find("Button/Reward/Text");
    ToolsManager::OnClickAddListener(block->Find("Button"), [this] { ButtonAD(); }, AudioClipType::ButtonClick);
}

void ADGift::DrawButton() {
    UserControl* control = UserControl::Instance;
    if (!control) return;
    // Seconds still to wait, worked out afresh on each draw: an end at 500 and a time of 440 leave
    // 60. The starting value 0 lies before any positive server time, so a new panel begins with
    // the gift ready.
    const int left = m_TimerShowAD - control->GetTime();
    if (wf::GameObject* image = m_ButtonADImage.Get()) image->SetActive(left <= 0);
    wf::GameObject* text = m_ButtonADText.Get();
    if (wf::Text* label = text ? text->GetComponent<wf::Text>() : nullptr)
        label->SetText(left <= 0 ? m_ReadyLabel : ToolsManager::SecondToHour2(left));
}

void ADGift::DrawCount() {
    UserControl* control = UserControl::Instance;
    SavedData* player = control ? control->m_SData.get() : nullptr;
    if (!player || !GameConfig::Instance) return;
    // The day rolls over before the text is written, so the first draw of a new day shows 0 and
    // not yesterday's count.
    CheckDayCount(player->ADPhilanthropistDay, player->ADPhilanthropistDayCount);
    WriteCount();
}

void ADGift::WriteCount() {
    UserControl* control = UserControl::Instance;
    SavedData* player = control ? control->m_SData.get() : nullptr;
    if (!player || !GameConfig::Instance) return;
    SetTextAt(m_Philanthropist.Get(), "Text",
              GameConfig::Instance->m_TextConfig.GetText(TextType::WPText19, player->ADPhilanthropistDayCount,
                                                          kDayLimit));
}

void ADGift::ButtonAD() {
    UserControl* control = UserControl::Instance;
    SavedData* player = control ? control->m_SData.get() : nullptr;
    if (!player) return;
    const int left = m_TimerShowAD - control->GetTime();
    if (left > 0) {
        PanelError(std::to_string(left) + "秒后可观看");
        return;
    }
    if (player->ADPhilanthropistDayCount >= kDayLimit) {
        PanelToast(TextType::InformationTitle, "谢谢您，请明天再来！");
        return;
    }
    // Asked after the cooldown and the limit, so a tap refused by those never reaches this check.
    if (control->m_ClickDelayManager.Check("ADPhilanthropistDayCountButtonAD", 2)) return;
    // The callback holds a raw `this`, and the gift lives inside its panel, so the owner's handle
    // is tested before `this` is touched.
    wf::Handle<wf::Component> owner = m_Owner;
    control->m_ADManager.ShowAD(
        [this, owner](CallbackType type) {
            if (owner.Get()) CallbackButtonAD(type);
        },
        ADFunType::AD_Philanthropist, wf::Handle<wf::Object>(owner.Get()));
}

void ADGift::CallbackButtonAD(CallbackType type) {
    UserControl* control = UserControl::Instance;
    SavedData* player = control ? control->m_SData.get() : nullptr;
    if (type == CallbackType::Cancel || !player) return;
    // Tested again because the count may have moved since the tap, for instance through the other
    // panel's gift. A count of 9 still lets this view through as the tenth.
    if (player->ADPhilanthropistDayCount >= kDayLimit) {
        wf::Log::Info("CallbackButtonAD");
        return;
    }
    player->ADPhilanthropistDayCount += 1;
    m_TimerShowAD = control->GetTime() + m_Cooldown;
    wf::Handle<wf::Component> owner = m_Owner;
    control->DelCurrency(
        [this, owner](bool ret, const std::string& str, int magicBottle) {
            if (owner.Get()) CallbackMagicBottle(ret, str, magicBottle);
        },
        m_Bottles);
}

void ADGift::CallbackMagicBottle(bool ret, const std::string& str, int magicBottle) {
    UserControl* control = UserControl::Instance;
    // A false result ends here, and neither the bar nor the panel is redrawn.
    if (!control || !control->GetCurrency(ret, str, true)) return;
    if (magicBottle != 0) {
        if (BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView)) bar->ChangeMagicBottle(magicBottle);
    }
    if (m_Redraw) m_Redraw();
}
