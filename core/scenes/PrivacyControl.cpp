/*
 * Shows the description screen on waking and lets one button bring it back; both go through the
 * same child lookup, and the button's action and label are set at start.
 */
#include "core/scenes/PrivacyControl.h"

#include "core/view/SceneButtons.h"
#include "engine/Handle.h"

void PrivacyControl::Awake() { SceneButtons::SetActive(&Owner(), "GameDesc", true); }

void PrivacyControl::Start() {
    SceneButtons::Wire(&Owner(), "ButtonPlay", SceneButtons::Bound(this, &PrivacyControl::ButtonPlay),
                       AudioClipType::ButtonPlay);
    SceneButtons::SetText(&Owner(), "ButtonPlay/Text", SceneButtons::Catalogue(ScreenText::Reopen));
}

void PrivacyControl::ButtonPlay() { SceneButtons::SetActive(&Owner(), "GameDesc", true); }
