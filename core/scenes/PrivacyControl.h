// PrivacyControl: the first scene's controller. Until the description screen
// and the login chain are in, it goes straight on to the StartGame scene.
#pragma once

#include "engine/GameObject.h"

class PrivacyControl : public wf::Component {
protected:
    void Start() override;
};
