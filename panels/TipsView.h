// TipsView: the game's one layer for confirmations, reward popups and toasts.
// It holds one hidden panel per TipsType (its children of the same names), a
// full-screen backdrop behind the dialogs and the two toast templates.
//
// Every show clears and rewires the buttons it uses, so a dialog reopened with
// another callback answers the new one. A button that closes its dialog closes
// the whole layer (Close) before it calls back, then plays its sound: confirming
// buttons ButtonClick, cancelling ones ButtonSoft unless a dialog says otherwise.
// Toasts are clones outside the registry: they stack downwards, outlive Close()
// and go when their own time is up. A dialog hidden by Close() from outside
// (a bottom-bar switch) answers nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/state/Callbacks.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "panels/TipsType.h"
#include "core/state/AudioClipType.h"
#include "core/state/TextType.h"

class DevilsEyeInfo;
struct RewardData;

class TipsManager {
public:
    wf::Handle<wf::GameObject> go;
    // Registered as true for every type and not consulted: each show decides
    // whether its backdrop closes it.
    bool isClose = true;
};

class TipsView : public wf::Component {
public:
    // The panel template the layer fills itself from when it wakes ("" for none).
    std::string m_Prefab;
    static void Fields(wf::FieldList<TipsView>& f) { f.Add("m_Prefab", &TipsView::m_Prefab); }

    // The registered panels, in registration order.
    wf::OrderedMap<TipsType, TipsManager> m_TipsDic;

    // Hides every registered panel, the backdrop included; toasts stay.
    void Close();
    // The panel object of `type`, or nullptr when it is not registered.
    wf::GameObject* GetTipsDic(TipsType type) const;

    // The backdrop of the dialog being opened: with `isClose` a tap on it closes
    // the layer, answers `call` (when given) with Cancel and `value`, and plays
    // ButtonSoft; without, taps do nothing. The last dialog opened decides.
    void ShowButtonBG(CallbackFun1 call, double value, bool isClose);

    // A toast titled by `titleType` showing `text` for `time` seconds.
    void ShowInformation(TextType titleType, const std::string& text, float time);
    // The same with the second, larger toast template.
    void ShowInformation2(TextType titleType, const std::string& text, float time);

    // The rebirth confirmation: the magic coins after the rebirth and the
    // bonus now and after. Confirm needs round magic coins above 0.
    void ShowSeeDesc(CallbackFun1 call);
    // A building's quality step (`value` is the building id) and its price in
    // magic bottles; the purchase is the caller's.
    void ShowBuildingQuality(CallbackFun1 call, double value);
    // The golden-coin reward `sum` (of outcome `info`) with the tenfold offer:
    // by video on the day's counts 0, 2, 4, 6 and 8, else by the thank-you letter.
    void ShowDevilsEyeDouble(const std::string& title, CallbackFun0 call, double sum, bool isDoub,
                             const DevilsEyeInfo* info);
    // The thank-you letter: its confirm answers Confirm and counts a free ad.
    void ShowLetter(CallbackFun0 call);
    // Two buttons; confirm needs `clickCount` + 1 presses, the dialog jumping
    // after each of the first `clickCount`.
    void ShowConfirm2(const std::string& title, const std::string& confirmText, const std::string& cancelText,
                      int clickCount, CallbackFun1 call, double value);
    // The chest reward popup of a chest of grade `f`: the two fragment rows
    // with their slots' pictures, the candy and the gold. Its button (and the
    // backdrop) answer Cancel with 0; the button then opens the statistics
    // panel at the attacker cards. With a reward row missing only the
    // backdrop shows (the row's number is logged).
    void ShowPopupReward(const RewardData& rewardData, int f, CallbackFun1 call);
    // The equipment dialog of attacker `id`: six slot rows with their level,
    // fragments, bonus and level-up price. The close button answers Confirm,
    // the backdrop Cancel, both with 0; it stays open after a level-up.
    void ShowEquipmentsInfo(int id, CallbackFun1 call);
    // Redraws slot row `i` of the equipment dialog.
    void SetEquipmentsInfo(int id, int i);
    // Raises slot `i` of attacker `id` by one level for its candy and
    // fragments; a refusal (top level, too little candy, too few fragments)
    // is an error toast and spends nothing.
    void ButtonEquipmentLvUp(int id, int i);

    // Plays the effect child `name` of the "Effects" panel once.
    void ShowEffects(const std::string& name);

    // Dialogs no feature of the game opens yet.
    void ShowConfirm(const std::string& title, const std::string& text, CallbackFun1 call, double value);
    // As ShowConfirm, with the button labels in the language whose index is `value`.
    void ShowConfirmLanguage(const std::string& title, const std::string& text, CallbackFun1 call, double value);
    void ShowConfirmAD(const std::string& title, const std::string& text, const std::string& buttonText1,
                       const std::string& buttonText2, CallbackFun1 call, double value);
    void ShowConfirmCoin(const std::string& title, const std::string& text, double potion, CallbackFun1 call,
                         double value);
    // A message with one button that only closes; the backdrop ignores taps.
    void ShowConfirmInformation(const std::string& title, const std::string& text);

    // The toasts still on screen, oldest first.
    std::vector<wf::GameObject*> Toasts();

protected:
    void Awake() override;
    void Start() override;

private:
    // Shows the panel of `type` and gives it (nullptr when not registered).
    wf::GameObject* Open(TipsType type);
    // A button's action: closes the layer, then answers `call` (when given).
    std::function<void()> Answer(CallbackFun1 call, CallbackType result, double value);
    void Toast(TipsType templateType, TextType titleType, const std::string& text, float time);
    // The two-button dialogs without a caller in the game share one form.
    void ShowTwoButtons(TipsType type, const std::string& title, const std::string& text, CallbackFun1 call,
                        double value);

    // Each template's toasts stack on their own.
    struct ToastEntry {
        TipsType type;
        wf::Handle<wf::GameObject> go;
    };
    std::vector<ToastEntry> m_Toasts;
};

// The picture of equipment slot `slot` of attacker `id` on `image`: slot 0
// shows the attacker's current form, the others the icon "id_slot".
void SetEquipmentIcon(wf::GameObject* image, int id, int slot);
