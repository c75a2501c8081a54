// ToolsUI: fillers that write the recurring widgets of the panels from data:
// cost and reward buttons with their currency icon, close buttons, the title,
// description and state block of an event panel, an event's list of recipes
// and rebirth nodes, progress bars, star rows, the pop of a changing amount,
// the placement of the system panels, and the lazy creation of a mini-game
// panel from its template. Each finds its parts by fixed child paths under the
// object it is given (named at each filler); texts come from the text
// catalogue, amounts through NumFormat, pictures from the icon catalogue.
#pragma once

#include <string>

#include "core/state/EnumNames.h"
#include "engine/Math.h"
#include "core/state/UpgradeList.h"
#include "core/state/TextType.h"

namespace wf {
class GameObject;
class Text;
}  // namespace wf

// The currency of a cost or reward button.
enum class ButtonType : int32_t { RedPotion3 = 0, GoldenCoin = 1, Video = 2, HalloweenCandy = 3 };

// Which state line of an event panel shows.
enum class FunctionTextState : int32_t { Empty = 0, StateNot = 1, StateStart = 2 };

class ToolsUI {
public:
    // The target scale of SetBar; its x is set to each bar's ratio.
    static wf::Vec3 g_TmpVector3;

    // tr's child `name`, else a hidden copy under tr of the template
    // "UIPrefabs/SmallGameView/" + name; nullptr (logged) without one.
    static wf::GameObject* GetTransformFind(wf::GameObject* tr, const std::string& name);
    // "Reward/Image" shows the currency of type; "Reward/Text" "+" and the
    // amount for a gain, the signed amount for a cost, nothing for 0.
    static void SetButton(wf::GameObject* button, ButtonType type, double value);
    // Shows the button with the icon of iconName and the price, red when above sum.
    static void SetButtonOpen(wf::GameObject* button, double num, double sum, const std::string& iconName);
    // Shows the close button "Text" with its price under "Num/Reward"; not
    // interactable when the price is above sum. icon is a picture's resource key.
    static void SetButtonClose(wf::GameObject* button, double num, double sum, const std::string& icon);
    static void SetButtonCloseNotCoin(wf::GameObject* button, TextType type);
    // The button's picture and its hover, pressed, selected and disabled pictures from one icon name.
    static void SetButton(wf::GameObject* button, const std::string& iconName);
    static void SetButtonInteractable(wf::GameObject* tr, bool active);
    // "Title", "Desc", and "StateNot" / "StateStart" with their labels.
    static void SetFunctionTextView(wf::GameObject* functionText, TextType Title, const std::string& Desc,
                                    FunctionTextState stateType);
    // Only "Title/Text".
    static void SetFunctionTextView(wf::GameObject* functionText, const std::string& Desc);
    // An event's list under Upgrade: one toggle row per entry under "View/List"
    // (made from "View/List/Item" and reused by id), the owned ones in their
    // icon; a switched-on row writes its description (or that it is not
    // unlocked) into "View/Text"; "View/Num/Text" counts owned of all. Entries
    // whose row or record is missing, and achievement entries, show as not owned (logged).
    static void SetUpgradeView(const UpgradeList& dic, wf::GameObject* Upgrade, TextType TitleTextType,
                               const std::string& TitleDesc, TextType NumTextType);
    // Moves a system panel's top to the pin point and lets it reach down to
    // 120 units above the bottom bar's centre. Without the main scene's
    // controller or the bar it logs and leaves the panel.
    static void SetPost(wf::GameObject* tr);
    // Scales "Mask/Bar (Color)" to cmax / max (0..1; 0 when max is not above 0)
    // in 0.2 s and writes text into "Text" when there is one.
    static void SetBar(wf::GameObject* bar, double cmax, double max, const std::string& text);
    // Writes the new amount num; a change pops the old amount with the signed
    // change and ends on the new amount in bold.
    static void ChangeTextNum(wf::Text* textObj, double num, double value);
    // "Star1" to "Star5": yellow up to idx, grey after; idx 0 hides them.
    // SetStars1 for world sprites, SetStars2 for UI images.
    static void SetStars1(wf::GameObject* go, int idx);
    static void SetStars2(wf::GameObject* go, int idx);
};
