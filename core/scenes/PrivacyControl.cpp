#include "core/scenes/PrivacyControl.h"

#include "engine/Engine.h"

void PrivacyControl::Start() {
    if (wf::Engine* engine = GetEngine()) engine->LoadScene("StartGame");
}
