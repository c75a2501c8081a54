/*
 * Fills panel widgets from plain values: each filler finds its children by path and writes texts,
 * pictures and states into them. The helpers at the top accept a null object or a missing child
 * and then do nothing, so a panel lacking some parts still gets the rest filled. Event lists also
 * create rows and attach listeners, and bars and changing amounts start tweens. Apart from
 * SetBar's scratch vector, no state is held here; what is shown lives in the widgets.
 */
#include "core/scenes/ToolsUI.h"

#include <cmath>
#include <memory>

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "core/scenes/GameControl.h"
#include "core/tools/CTUtils.h"
#include "core/tools/ToolsManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tables/GameConfig.h"

// SetBar writes only x; y and z must stay 1 or the bars would also change in height or depth.
wf::Vec3 ToolsUI::g_TmpVector3{1, 1, 1};

namespace {

// A null parent gives null, so lookups can be chained without a check at each step.
wf::GameObject* Child(wf::GameObject* parent, const std::string& path) {
    return parent ? parent->Find(wf::ObjectPath(path)) : nullptr;
}

template <typename T>
T* ChildComponent(wf::GameObject* parent, const std::string& path) {
    wf::GameObject* child = Child(parent, path);
    return child ? child->GetComponent<T>() : nullptr;
}

void SetActive(wf::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void WriteText(wf::GameObject* parent, const std::string& path, const std::string& value) {
    if (wf::Text* text = ChildComponent<wf::Text>(parent, path)) text->SetText(value);
}

std::string GetText(TextType type) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : std::string();
}

// The picture of an icon key ("" with the catalogue's log line when it has none).
std::string Icon(const std::string& key) {
    const std::string* path = GameConfig::Instance ? GameConfig::Instance->m_IconConfig.GetIconsByKey(key) : nullptr;
    return path ? *path : std::string();
}

void SetImage(wf::GameObject* parent, const std::string& path, const std::string& sprite) {
    if (wf::Image* image = ChildComponent<wf::Image>(parent, path)) image->sprite = sprite;
}

void SetInteractable(wf::GameObject* button, bool active) {
    if (wf::Button* b = button ? button->GetComponent<wf::Button>() : nullptr) b->SetInteractable(active);
}

// The price as written, in the red form when it is above what the player holds.
std::string Price(double num, double sum) {
    const std::string amount = ToolsManager::NumFormat(num);
    // A price equal to the holding counts as affordable: 50 against 50 stays plain, 51 against 50
    // takes the red form.
    if (num <= sum) return amount;
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(TextType::NumHong, amount) : amount;
}

const char* IconKey(ButtonType type) {
    switch (type) {
        case ButtonType::RedPotion3: return "RedSkullWrappedCandy";
        case ButtonType::GoldenCoin: return "Coin1";
        case ButtonType::Video: return "Video";
        case ButtonType::HalloweenCandy: return "HalloweenCandy";
    }
    // Reached by a value outside the enum; the empty key then goes to the icon lookup like any
    // other.
    return "";
}

// One entry of an event's upgrade list as SetUpgradeView shows it.
struct UpgradeEntry {
    bool owned = false;
    std::string icon;
    std::string desc;
};

// Needs both the table's row and the player's record for the id. If either is missing, or the type
// is neither Buff nor Inherit, it logs the id and type and returns an entry that is not owned,
// with empty texts.
UpgradeEntry ReadEntry(int id, UpgradeType type) {
    UpgradeEntry entry;
    bool found = false;
    InfoState state = InfoState::N;
    if (type == UpgradeType::Buff) {
        const BuffInfo* info = GameConfig::Instance ? GameConfig::Instance->m_BuffsConfig.GetBuffInfosByID(id) : nullptr;
        const BuffData* data = UserControl::Instance ? UserControl::Instance->GetBuffDatasByID(id) : nullptr;
        if (info && data) {
            found = true;
            entry = {false, info->Icon, info->GetDesc()};
            state = data->S;
        }
    } else if (type == UpgradeType::Inherit) {
        const InheritInfo* info =
            GameConfig::Instance ? GameConfig::Instance->m_InheritsConfig.GetInheritInfosByID(id) : nullptr;
        const InheritData* data = UserControl::Instance ? UserControl::Instance->GetInheritDatasByID(id) : nullptr;
        if (info && data) {
            found = true;
            entry = {false, info->Icon, info->GetDesc()};
            state = data->S;
        }
    }
    if (!found) {
        wf::Log::Error("SetUpgradeView:" + std::to_string(id) + "," + NameOf(type));
        return {};
    }
    // Only state B counts as owned; any other state shows the entry as locked.
    entry.owned = state == InfoState::B;
    return entry;
}

}  // namespace

wf::GameObject* ToolsUI::GetTransformFind(wf::GameObject* tr, const std::string& name) {
    if (!tr) return nullptr;
    // An existing child is returned as it is, shown or hidden, so repeated calls do not load or
    // copy the template again.
    if (wf::GameObject* child = Child(tr, name)) return child;
    std::shared_ptr<const wf::Template> prefab = ToolsManager::ResourcesLoadPrefabs("UIPrefabs/SmallGameView/" + name);
    wf::Engine* engine = tr->GetEngine();
    if (!prefab || !engine) return nullptr;
    // Made inside a hidden holder, so nothing of the copy wakes before it is hidden itself.
    wf::GameObject* holder = engine->CreateObject("hidden", tr);
    holder->SetActive(false);
    wf::GameObject* copy = engine->Instantiate(*prefab, holder);
    copy->SetActive(false);
    // The copy must leave the holder before the holder is destroyed, or it would go with it. It is
    // already inactive itself by then, so moving it under tr does not show it.
    copy->SetParent(tr);
    engine->Destroy(holder);
    return copy;
}

void ToolsUI::SetButton(wf::GameObject* button, ButtonType type, double value) {
    wf::GameObject* text = Child(button, "Reward/Text");
    wf::GameObject* icon = Child(button, "Reward/Image");
    SetActive(icon, true);
    SetImage(button, "Reward/Image", Icon(IconKey(type)));
    // Zero hides the amount, keeps the currency icon and enables the button.
    if (value == 0) {
        SetInteractable(button, true);
        SetActive(text, false);
        return;
    }
    // A gain enables the button, while a cost leaves the interactable state as it was; the caller
    // decides that through SetButtonInteractable.
    if (value > 0) SetInteractable(button, true);
    SetActive(text, true);
    // Only a gain gets its sign here; the minus of a cost comes from NumFormat.
    WriteText(button, "Reward/Text", (value > 0 ? "+" : "") + ToolsManager::NumFormat(value));
}

void ToolsUI::SetButtonOpen(wf::GameObject* button, double num, double sum, const std::string& iconName) {
    SetActive(button, true);
    SetImage(button, "Reward/Image", Icon(iconName));
    WriteText(button, "Reward/Text", Price(num, sum));
}

void ToolsUI::SetButtonClose(wf::GameObject* button, double num, double sum, const std::string& icon) {
    SetActive(button, true);
    // Uses the same limit as Price, so the button is disabled exactly when the price is above sum.
    SetInteractable(button, num <= sum);
    WriteText(button, "Num/Reward/Text", Price(num, sum));
    WriteText(button, "Text", GetText(TextType::GuanBi));
    // The icon is written directly as the sprite, unlike in SetButtonOpen, where the name is first
    // looked up in the icon catalogue.
    SetImage(button, "Num/Reward/Image", icon);
}

void ToolsUI::SetButtonCloseNotCoin(wf::GameObject* button, TextType type) {
    SetActive(button, true);
    WriteText(button, "Text", GetText(type));
}

void ToolsUI::SetButton(wf::GameObject* button, const std::string& iconName) {
    wf::Image* image = button ? button->GetComponent<wf::Image>() : nullptr;
    wf::Button* b = button ? button->GetComponent<wf::Button>() : nullptr;
    const std::string icon = Icon(iconName);
    // A button that already shows this picture is left alone, so repeated calls skip the rest. Its
    // hover, pressed and disabled pictures are then not rewritten either.
    if (!image || !b || image->sprite == icon) return;
    image->sprite = icon;
    b->transition = wf::Transition::SpriteSwap;
    // The variants are found by suffix: for an icon name "Shop" the catalogue is asked for
    // "ShopHover" and "ShopDown". The disabled picture is the same for all names.
    b->highlightedSprite = Icon(iconName + "Hover");
    b->pressedSprite = Icon(iconName + "Down");
    b->selectedSprite = icon;
    b->disabledSprite = Icon("Inactive");
}

void ToolsUI::SetButtonInteractable(wf::GameObject* tr, bool active) { SetInteractable(tr, active); }

void ToolsUI::SetFunctionTextView(wf::GameObject* functionText, TextType Title, const std::string& Desc,
                                  FunctionTextState stateType) {
    WriteText(functionText, "Title", GetText(Title));
    WriteText(functionText, "Desc", Desc);
    wf::GameObject* stateNot = Child(functionText, "StateNot");
    wf::GameObject* stateStart = Child(functionText, "StateStart");
    switch (stateType) {
        case FunctionTextState::StateStart:
            SetActive(stateStart, true);
            SetActive(stateNot, false);
            break;
        case FunctionTextState::StateNot:
            SetActive(stateNot, true);
            SetActive(stateStart, false);
            break;
        case FunctionTextState::Empty:
            SetActive(stateNot, false);
            SetActive(stateStart, false);
            break;
        // A value outside the enum leaves both blocks as they were.
        default: break;
    }
    // Both labels are written even while their block is hidden, so showing a block later needs no
    // further text.
    WriteText(functionText, "StateNot/Text", GetText(TextType::Text24));
    WriteText(functionText, "StateStart/Text", GetText(TextType::Text25));
}

void ToolsUI::SetFunctionTextView(wf::GameObject* functionText, const std::string& Desc) {
    WriteText(functionText, "Title/Text", Desc);
}

// Works for the first fill and for later refreshes: rows are looked up by id and created only when
// absent, while pictures, listeners and the count are renewed on each call.
void ToolsUI::SetUpgradeView(const UpgradeList& dic, wf::GameObject* Upgrade, TextType TitleTextType,
                             const std::string& TitleDesc, TextType NumTextType) {
    wf::GameObject* list = Child(Upgrade, "View/List");
    wf::GameObject* item = Child(Upgrade, "View/List/Item");
    wf::Engine* engine = Upgrade ? Upgrade->GetEngine() : nullptr;
    if (!list || !item || !engine) {
        wf::Log::Error("SetUpgradeView: no list");
        return;
    }
    WriteText(Upgrade, "Title", GetText(TitleTextType));
    WriteText(Upgrade, "Desc", TitleDesc);
    // The row listeners hold a handle instead of a raw pointer, so one that fires after the text
    // widget is gone finds null and does nothing.
    wf::Handle<wf::Text> shared = ChildComponent<wf::Text>(Upgrade, "View/Text");
    int owned = 0;
    bool created = false;
    wf::GameObject* first = nullptr;
    for (const auto& [id, type] : dic) {
        const UpgradeEntry entry = ReadEntry(id, type);
        const std::string name = std::to_string(id);
        wf::GameObject* row = Child(list, name);
        if (!row) {
            row = engine->Instantiate(*item, list);
            row->SetActive(true);
            // The id becomes the row's name, which is what the lookup above finds on the next
            // call.
            row->SetName(name);
            created = true;
        }
        if (!first) first = row;
        // A row that is not owned keeps the background it has, which for a new row is the one
        // copied from the item.
        if (entry.owned) {
            SetImage(row, "Background", entry.icon);
            ++owned;
        }
        ToolsManager::OnClickToggleAddListener1(row);
        // The text is chosen now and captured by value, so a row unlocked later shows its
        // description only after another SetUpgradeView call.
        const std::string desc = entry.owned ? entry.desc : GetText(TextType::Config4);
        ToolsManager::OnClickToggleAddListener(
            row,
            [shared, desc] {
                if (wf::Text* text = shared.Get()) text->SetText(desc);
            },
            AudioClipType::ButtonClick);
    }
    if (GameConfig::Instance) {
        // With three entries of which two are in state B, the text is built from 2 and 3.
        WriteText(Upgrade, "View/Num/Text",
                  GameConfig::Instance->m_TextConfig.GetText(NumTextType, owned, static_cast<int>(dic.size())));
    }
    // Selecting comes last, when the listeners are attached, so switching the first row on can
    // fill the shared text. A refresh that creates no row leaves the player's selection alone.
    if (created && first) {
        if (wf::Toggle* toggle = first->GetComponent<wf::Toggle>()) toggle->SetIsOn(true);
    }
}

void ToolsUI::SetBar(wf::GameObject* bar, double cmax, double max, const std::string& text) {
    // Testing max first avoids a division by zero. For a max of 120, 30 gives 0.25, 150 is cut to
    // 1 and -5 is raised to 0.
    double ratio = max > 0 ? cmax / max : 0;
    ratio = ratio >= 1 ? 1 : ratio < 0 ? 0 : ratio;
    g_TmpVector3.x = static_cast<float>(ratio);
    if (wf::GameObject* fill = Child(bar, "Mask/Bar (Color)")) wf::Tweens::Scale(*fill, g_TmpVector3, 0.2f);
    WriteText(bar, "Text", text);
}

void ToolsUI::ChangeTextNum(wf::Text* textObj, double num, double value) {
    if (!textObj || !GameConfig::Instance) return;
    const TextConfig& texts = GameConfig::Instance->m_TextConfig;
    // Without a change the plain amount is written at once and no tween starts.
    if (value == 0) {
        textObj->SetText(ToolsManager::NumFormat(num));
        return;
    }
    wf::GameObject& go = textObj->Owner();
    // Starts the pop from nothing: the text grows to 1.2 in 0.5 s, then settles at 1.0 in 1 s.
    go.Transform().localScale = {0, 0, 0};
    // num is already the new amount, so the old one is num - value: 120 with a change of 20 shows
    // 100 and 20, and 80 with -20 shows 100 and -20.
    textObj->SetText(texts.GetText(value > 0 ? TextType::FontStyleBold2 : TextType::FontStyleBold3,
                                   ToolsManager::NumFormat(num - value), ToolsManager::NumFormat(value)));
    wf::Handle<wf::Text> text = textObj;
    // The final text is built before the tween starts, so the callback needs neither the catalogue
    // nor a text widget that still lives.
    const std::string done = texts.GetText(TextType::FontStyleBold, ToolsManager::NumFormat(num));
    wf::Sequence& pop = wf::Tweens::NewSequence(&go);
    pop.Append(wf::Tweens::Scale(go, 1.2f, 0.5f)).Append(wf::Tweens::Scale(go, 1.0f, 1));
    pop.OnComplete([text, done] {
        if (wf::Text* t = text.Get()) t->SetText(done);
    });
}

namespace {

// Shared by both star fillers, which differ only in the component their setter writes to. With idx
// 3, stars 1 to 3 are yellow and 4 and 5 grey; a missing star is skipped.
template <typename Setter>
void SetStars(wf::GameObject* go, int idx, Setter set) {
    for (int i = 1; i <= 5; ++i) {
        wf::GameObject* star = Child(go, "Star" + std::to_string(i));
        if (!star) continue;
        // Only exactly 0 hides the row: a negative idx shows five grey stars, and one above 5
        // shows five yellow ones.
        if (idx == 0) {
            star->SetActive(false);
            continue;
        }
        star->SetActive(true);
        set(*star, Icon(i <= idx ? "StarYellow" : "StarGrey"));
    }
}

}  // namespace

void ToolsUI::SetStars1(wf::GameObject* go, int idx) {
    SetStars(go, idx, [](wf::GameObject& star, const std::string& icon) {
        if (auto* sprite = star.GetComponent<wf::SpriteRenderer>()) sprite->sprite = icon;
    });
}

void ToolsUI::SetStars2(wf::GameObject* go, int idx) {
    SetStars(go, idx, [](wf::GameObject& star, const std::string& icon) {
        if (auto* image = star.GetComponent<wf::Image>()) image->sprite = icon;
    });
}
