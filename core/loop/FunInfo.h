// FunInfo: one entry of the button registry: a bar button by its FunType.
#pragma once

#include "core/state/FunType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class FunInfo {
public:
    FunType Type = FunType::Empty;
    // Weak: the button belongs to the main scene and goes with it; the bars
    // register the new scene's buttons on every load.
    wf::Handle<wf::GameObject> Go;
    bool Active = false;
};
