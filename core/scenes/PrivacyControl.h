// PrivacyControl: the first scene's controller. It shows the description
// screen (its child "GameDesc") when it wakes, and its child "ButtonPlay"
// brings the screen back after the player closed it.
#pragma once

#include "engine/GameObject.h"

class PrivacyControl : public wf::Component {
public:
    // Shows the description screen again.
    void ButtonPlay();

protected:
    void Awake() override;
    void Start() override;
};
