// BGMove: lets a background drift slowly sideways: its child "BG" moves to
// local x 25 over 300 seconds, and again from where it started, for ever.
#pragma once

#include "engine/GameObject.h"

class BGMove : public wf::Component {
public:
    static constexpr const char* kChildName = "BG";

protected:
    void Awake() override;

private:
    wf::GameObject* m_BG = nullptr;
};
