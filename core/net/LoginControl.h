// LoginControl: the signed-in identity (open id and name) of the store
// sign-in, kept across scenes. Sign-in itself comes with the login scene.
#pragma once

#include <string>

#include "engine/GameObject.h"

class LoginControl : public wf::Component {
public:
    static LoginControl* Instance;

    std::string OpenID;
    std::string UserName;

protected:
    void Awake() override;
    void OnDestroy() override;
};
