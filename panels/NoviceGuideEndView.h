// NoviceGuideEndView: the letter at the end of the tutorial, a panel of the
// full-screen frame. Each time it is shown the parents' letter is typed out,
// then the signature and the button that closes the frame appear.
#pragma once

#include "engine/GameObject.h"

class NoviceGuideEndView : public wf::Component {
protected:
    void Awake() override;
    void OnEnable() override;
};
