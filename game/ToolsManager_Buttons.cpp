// ToolsManager: wiring buttons and toggles (label, click sound, callback with
// the values captured at wiring time), looping sounds on objects, and the
// placement of information boxes.
#include <utility>

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "core/scenes/GameControl.h"
#include "core/tools/CTUtils.h"
#include "core/tools/ToolsGlide.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

// The explicit std::string gives the null case a string to join, so a missing object logs
// "transform:null".
void LogTransform(const wf::GameObject* tr) { wf::Log::Error("transform:" + (tr ? tr->Name() : std::string("null"))); }

// A missing object and a missing control both give nullptr; the log line tells them apart by
// printing "null" or the object's name. Callers therefore just return, without logging again.
template <typename T>
T* ControlOf(wf::GameObject* tr) {
    T* control = tr ? tr->GetComponent<T>() : nullptr;
    if (!control) LogTransform(tr);
    return control;
}

// Writes the catalogue text of `name` into the Text at `path` under tr; false when there is none.
bool SetLabel(wf::GameObject& tr, const char* path, TextType name) {
    wf::GameObject* child = tr.Find(wf::ObjectPath(path));
    wf::Text* text = child ? child->GetComponent<wf::Text>() : nullptr;
    if (!text) return false;
    if (!GameConfig::Instance) {
        wf::Log::Error("GetText: no text catalogue for " + NameOf(name));
        // True although nothing was written: the result says whether the Text exists, so
        // OnClickAddListener1 does not go on to try its second path.
        return true;
    }
    text->SetText(GameConfig::Instance->m_TextConfig.GetText(name));
    return true;
}

// What one click does: the sound, then the call; a wiring without a callback only logs.
std::function<void()> ClickAction(wf::GameObject& tr, bool hasFunc, std::function<void()> call, AudioClipType type) {
    // The closure outlives this call, so it holds a handle and copies, not a raw pointer. The
    // object is looked up at click time, and LogTransform accepts null.
    return [object = tr.GetHandle(), hasFunc, call = std::move(call), type] {
        if (!hasFunc) {
            LogTransform(object.Get());
            return;
        }
        // The sound is optional: with type Empty or no FeelControl it is skipped and the call
        // still runs.
        if (type != AudioClipType::Empty && FeelControl::Instance) FeelControl::Instance->PlayClickAudioSource(type);
        call();
    };
}

void WireButton(wf::GameObject* tr, const TextType* label, bool hasFunc, std::function<void()> call,
                AudioClipType type) {
    wf::Button* button = ControlOf<wf::Button>(tr);
    if (!button) return;
    // Makes wiring repeatable: wiring the same button twice leaves one listener, not two. It also
    // drops listeners added by other code, so add extra ones after this.
    button->onClick.RemoveAllListeners();
    // A null label comes from the overloads without a text name. The result is ignored on purpose:
    // a button without a "Text" child is still wired.
    if (label && *label != TextType::Empty) SetLabel(*tr, "Text", *label);
    button->onClick.AddListener(ClickAction(*tr, hasFunc, std::move(call), type));
}

void WireToggle(wf::GameObject* tr, bool hasFunc, std::function<void()> call, AudioClipType type) {
    wf::Toggle* toggle = ControlOf<wf::Toggle>(tr);
    if (!toggle) return;
    toggle->onValueChanged.RemoveAllListeners();
    // onValueChanged also fires when a toggle goes off. Moving from A to B in a group invokes A
    // with false and B with true, and this test makes that one callback instead of two.
    // SetIsOn(true) from code triggers it just as a click does, sound included.
    toggle->onValueChanged.AddListener([click = ClickAction(*tr, hasFunc, std::move(call), type)](bool on) {
        if (on) click();
    });
}

}  // namespace

void ToolsManager::OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFun func, AudioClipType type) {
    // The lambda is never empty even when func is, so whether func can be called travels as a
    // separate flag. func is copied into the lambda, not moved: the order in which arguments are
    // evaluated is unspecified, and a move could empty it before the test.
    WireButton(tr, &name, static_cast<bool>(func), [func] { func(); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, CallbackFun func, AudioClipType type) {
    WireButton(tr, nullptr, static_cast<bool>(func), [func] { func(); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFun2 func, int value1,
                                      AudioClipType type) {
    WireButton(tr, &name, static_cast<bool>(func), [func, value1] { func(value1); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, CallbackFun2 func, int value1, AudioClipType type) {
    WireButton(tr, nullptr, static_cast<bool>(func), [func, value1] { func(value1); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFun3 func, int value1, int value2,
                                      AudioClipType type) {
    WireButton(tr, &name, static_cast<bool>(func), [func, value1, value2] { func(value1, value2); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, CallbackFun3 func, int value1, int value2,
                                      AudioClipType type) {
    WireButton(tr, nullptr, static_cast<bool>(func), [func, value1, value2] { func(value1, value2); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, CallbackFun10 func, int value1, int value2, int value3,
                                      AudioClipType type) {
    WireButton(
        tr, nullptr, static_cast<bool>(func), [func, value1, value2, value3] { func(value1, value2, value3); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, CallbackFun7 func, ViewType vi, wf::GameObject* go,
                                      AudioClipType type) {
    // Captured as a handle, so the pointer given to func is fetched at click time and not kept
    // from wiring. The other overloads that take an object do the same.
    wf::Handle<wf::GameObject> object(go);
    WireButton(tr, nullptr, static_cast<bool>(func), [func, vi, object] { func(vi, object.Get()); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, CallbackFun9 func, UnlockType unlockType, int id,
                                      AudioClipType type) {
    WireButton(tr, nullptr, static_cast<bool>(func), [func, unlockType, id] { func(unlockType, id); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFunType func, FunType funType,
                                      AudioClipType type) {
    WireButton(tr, &name, static_cast<bool>(func), [func, funType] { func(funType); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFunGo func, wf::GameObject* go,
                                      AudioClipType type) {
    wf::Handle<wf::GameObject> object(go);
    WireButton(tr, &name, static_cast<bool>(func), [func, object] { func(object.Get()); }, type);
}

void ToolsManager::OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFunGoID func, wf::GameObject* go,
                                      int value1, AudioClipType type) {
    wf::Handle<wf::GameObject> object(go);
    WireButton(tr, &name, static_cast<bool>(func), [func, object, value1] { func(object.Get(), value1); }, type);
}

void ToolsManager::OnClickToggleAddListener(wf::GameObject* tr, CallbackFun func, AudioClipType type) {
    WireToggle(tr, static_cast<bool>(func), [func] { func(); }, type);
}

void ToolsManager::OnClickToggleAddListener(wf::GameObject* tr, CallbackFun2 func, int value, AudioClipType type) {
    WireToggle(tr, static_cast<bool>(func), [func, value] { func(value); }, type);
}

void ToolsManager::OnClickToggleAddListener(wf::GameObject* tr, CallbackFun8 func, const std::string& data,
                                            AudioClipType type) {
    // data is a reference parameter but is captured by copy, so the caller's string may be gone by
    // the time the toggle changes.
    WireToggle(tr, static_cast<bool>(func), [func, data] { func(data); }, type);
}

void ToolsManager::OnClickToggleAddListener(wf::GameObject* tr, CallbackFun7 func, ViewType vi, wf::GameObject* go,
                                            AudioClipType type) {
    wf::Handle<wf::GameObject> object(go);
    WireToggle(tr, static_cast<bool>(func), [func, vi, object] { func(vi, object.Get()); }, type);
}

wf::Button* ToolsManager::OnClickAddListener1(wf::GameObject* tr, TextType textType) {
    wf::Button* button = ControlOf<wf::Button>(tr);
    if (!button) return nullptr;
    // "Reward/Text" is tried only when there is no "Text" child, and the reward icon is hidden
    // only if that second label was found. An Empty textType touches neither label nor icon.
    if (textType != TextType::Empty && !SetLabel(*tr, "Text", textType) && SetLabel(*tr, "Reward/Text", textType)) {
        if (wf::GameObject* icon = tr->Find(wf::ObjectPath("Reward/Image"))) icon->SetActive(false);
    }
    // The button is handed back without listeners for the caller to add its own. Unlike
    // WireButton, this path adds no click sound and no check for a missing callback.
    button->onClick.RemoveAllListeners();
    return button;
}

wf::Button* ToolsManager::OnRemoveAllListeners(wf::GameObject* tr) {
    wf::Button* button = ControlOf<wf::Button>(tr);
    if (button) button->onClick.RemoveAllListeners();
    return button;
}

wf::Toggle* ToolsManager::OnClickToggleAddListener1(wf::GameObject* tr) {
    wf::Toggle* toggle = ControlOf<wf::Toggle>(tr);
    if (toggle) toggle->onValueChanged.RemoveAllListeners();
    return toggle;
}

void ToolsManager::AddMusicAudioSource(wf::GameObject* go, AudioClipType type) {
    AddMusicAudioSource(go, FeelControl::GetClip(type));
}

// Can be called repeatedly on one object: an existing source is reused, and mute and volume are
// refreshed from the settings. Without saved settings the source keeps the mute and volume it has.
void ToolsManager::AddMusicAudioSource(wf::GameObject* go, std::shared_ptr<const wf::AudioClip> clip) {
    if (!go) {
        wf::Log::Error("AddMusicAudioSource: no object");
        return;
    }
    wf::AudioSource* source = go->GetComponent<wf::AudioSource>();
    if (!source) source = go->AddComponent<wf::AudioSource>();
    source->SetLoop(true);
    if (const SavedData* player = SoundSettings()) {
        source->SetMute(player->SettingsClickMusic != 0);
        source->SetVolume(FeelControl::EffectVolume(player->SettingsMusicVolume));
    }
    // Setting the clip only when it differs, and playing only when silent, keeps a repeated call
    // from restarting a loop that is already running.
    if (source->Clip() != clip) source->SetClip(std::move(clip));
    if (!source->IsPlaying()) source->Play();
}

namespace {

// The floating-text layer, or nullptr (the registry logs a missing one).
wf::GameObject* FloatingLayer() {
    if (!UIControl::Instance) {
        wf::Log::Error("ViewType is null:" + NameOf(ViewType::FloatingView));
        return nullptr;
    }
    return UIControl::Instance->GetViewObject(ViewType::FloatingView);
}

}  // namespace

// Goes through screen space: world to screen, then screen to the floating layer's local space,
// with the same camera for both steps. Without a layer a default Vec2 comes back.
wf::Vec2 ToolsManager::WorldPointToUILocalPoint(wf::Vec3 mousePos, const wf::Camera* camera) {
    wf::GameObject* layer = FloatingLayer();
    if (!layer) return {};
    return CTUtils::Screen2UI(CTUtils::World2Screen(mousePos, camera), layer, camera);
}

void ToolsManager::ShowInfomationView(wf::GameObject* go, wf::GameObject* tr, Direction dir) {
    if (!go || !tr) {
        wf::Log::Error("ShowInfomationView: no box or no target");
        return;
    }
    // The box is shown and begins to grow before its position is worked out, so the early returns
    // below leave it visible where it last stood.
    go->SetActive(true);
    ToolsGlide::GlideScale(go, {0, 0, 0}, {1, 1, 1}, 1, 0.4f);
    if (!GameControl::Instance) {
        wf::Log::Error("ShowInfomationView: GameControl is null");
        return;
    }
    wf::GameObject* layer = FloatingLayer();
    if (!layer) return;
    // A target on the canvas converts as a UI point; a world target through the world camera.
    wf::Vec2 p = CTUtils::World2UI(wf::layout::IsOnCanvas(*tr), CTUtils::WorldPosition(*tr), layer, nullptr,
                                   GameControl::Instance->m_Camera.Get());
    const wf::Vec2 box = go->Size();
    const wf::Vec2 target = tr->Size();
    // Moves the box along one axis by half of each size, so that the edges meet when both are
    // centred on their positions. A box 100 high above a target 60 high goes up 50 + 30 = 80. Any
    // other direction leaves the box unmoved and skips the text alignment.
    switch (dir) {
        case Direction::up: p.y += box.y / 2 + target.y / 2; break;
        case Direction::down: p.y -= box.y / 2 + target.y / 2; break;
        case Direction::left: p.x -= box.x / 2 + target.x / 2; break;
        case Direction::right: p.x += box.x / 2 + target.x / 2; break;
        default: return;
    }
    CTUtils::SetLocalPosition(*go, {p.x, p.y, 0});
    if (go->Name() != "ItemNameInfo") return;
    wf::GameObject* child = go->Find(wf::ObjectPath("Text"));
    wf::Text* text = child ? child->GetComponent<wf::Text>() : nullptr;
    if (!text) return;
    // Pulls the text towards the target: a box on its left aligns right, a box on its right aligns
    // left, and one above or below is centred.
    text->alignment = dir == Direction::left    ? wf::TextAnchor::MiddleRight
                      : dir == Direction::right ? wf::TextAnchor::MiddleLeft
                                                : wf::TextAnchor::MiddleCenter;
}
