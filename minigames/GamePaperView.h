// GamePaperView: the paper of the top bar: the game announcement with the
// sign-in link (page "View1") and a daily gift of 5 magic bottles (page
// "View2"), switched by the toggles "Buttons/Item1" and "Buttons/Item2".
//
// The gift is granted by the server: the day is stamped only once it said
// yes, and while its answer is pending further presses send nothing.
#pragma once

#include <string>
#include <string_view>

#include "minigames/HostedPanel.h"

class GamePaperView : public HostedPanel {
public:
    GamePaperView() { headline = "WPText17"; }
    static void Fields(wf::FieldList<GamePaperView>&) {}

    wf::GameObject* m_View1 = nullptr;
    wf::GameObject* m_View2 = nullptr;
    // A gift request is on its way.
    bool m_Pending = false;

    void ButtonClick(int idx);
    // Opens the sign-in address and hides the paper's red dot for the day.
    void ButtonPlay1();
    // Asks the server for the day's gift.
    void ButtonPlay2();
    void CallbackTask(bool ret, const std::string& str, int magicBottle);
    // The server's answer to a gift: on a grant the bar shows it and the day
    // is stamped (true); a refusal or failure leaves the day open (false).
    static bool GiftAnswered(bool ret, const std::string& str, int magicBottle);

    // Whether `url` is a web address (http or https) that the sign-in button may open.
    static bool IsWebUrl(std::string_view url);

protected:
    void Awake() override;
    void OnEnable() override;
};
