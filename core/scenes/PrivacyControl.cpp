#include "core/scenes/PrivacyControl.h"

#include "core/scenes/SceneButtons.h"
#include "engine/Handle.h"

void PrivacyControl::Awake() { SceneButtons::SetActive(&Owner(), "GameDesc", true); }

void PrivacyControl::Start() {
    wf::Handle<PrivacyControl> self(this);
    SceneButtons::Wire(&Owner(), "ButtonPlay", [self] {
        if (PrivacyControl* control = self.Get()) control->ButtonPlay();
    }, AudioClipType::ButtonPlay);
    SceneButtons::SetText(&Owner(), "ButtonPlay/Text", SceneButtons::Catalogue(ScreenText::Reopen));
}

void PrivacyControl::ButtonPlay() { SceneButtons::SetActive(&Owner(), "GameDesc", true); }
