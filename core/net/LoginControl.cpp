#include "core/net/LoginControl.h"

#include "engine/Engine.h"

LoginControl* LoginControl::Instance = nullptr;

void LoginControl::Awake() {
    Instance = this;
    if (wf::Engine* engine = GetEngine()) engine->DontDestroyOnLoad(&Owner());
}

void LoginControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
