// ADGift: the daily video gift of magic bottles, a block of the chest panel
// and of the supporter panel. A watched video asks the server for the bottles;
// the day's count (shared by both panels, at most 10) and the cooldown start
// when the video ends, whatever the server answers. The cooldown lives only
// as long as its panel.
//
// Block: "Text" (the day's count) and "Button" with "Reward/Image" (shown
// while the gift is ready) and "Reward/Text" (ready label or countdown).
#pragma once

#include <functional>
#include <string>

#include "core/state/Callbacks.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class ADGift {
public:
    // Videos a day, counted across both panels.
    static constexpr int kDayLimit = 10;

    ADGift(int cooldown, int bottles, std::string readyLabel)
        : m_Cooldown(cooldown), m_Bottles(bottles), m_ReadyLabel(std::move(readyLabel)) {}

    wf::Handle<wf::GameObject> m_Philanthropist;
    wf::Handle<wf::GameObject> m_ButtonADImage;
    wf::Handle<wf::GameObject> m_ButtonADText;
    // Server second from which the gift can be taken again.
    int m_TimerShowAD = 0;

    // Finds the block's widgets and wires its button; `owner` is the panel that
    // holds the gift (answers after it is gone are dropped), `redraw` what a
    // bottle reply rewrites.
    void Bind(wf::GameObject* block, wf::Component* owner, std::function<void()> redraw);
    // The button: ready label or the countdown.
    void DrawButton();
    // A new day zeroes the count; then WriteCount.
    void DrawCount();
    // The block's "Text": the day's count of the limit.
    void WriteCount();

    void ButtonAD();
    void CallbackButtonAD(CallbackType type);
    void CallbackMagicBottle(bool ret, const std::string& str, int magicBottle);

private:
    int m_Cooldown;
    int m_Bottles;
    std::string m_ReadyLabel;
    wf::Handle<wf::Component> m_Owner;
    std::function<void()> m_Redraw;
};

// Starts a new day of a daily counter: on a day number other than `day`,
// stores it and zeroes `count`.
void CheckDayCount(int& day, int& count);
