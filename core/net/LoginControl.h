// LoginControl: the "Login" scene's controller and the signed-in identity for
// the rest of the run (it survives scene loads). It checks the application's
// version against the server's version record and offers or forces an update,
// sets up the store's services, signs the player in (silently with a cached
// token, else with the sign-in button), starts the compliance kit for the
// player and, when the kit lets the player in (500), marks "LoginState" and
// loads "StartGame".
//
// Until a profile arrives, OpenID is the device id and UserName the game's
// title. The store's registration (app id, game identifier, client token,
// sign-in server, region) comes from the settings and is never logged; neither
// are the profile's values or the access token.
#pragma once

#include <string>

#include "core/state/Callbacks.h"
#include "core/state/CheckAntiInfo.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace wf {
struct StoreProfile;
}

class LoginControl : public wf::Component {
public:
    static LoginControl* Instance;
    static constexpr const char* kLoginStateKey = "LoginState";

    // The sign-in button, with its label in the child "Text".
    wf::Ref<wf::GameObject> m_ButtonPlay;
    // The update panel: "Buttons/Play1" continues, "Buttons/Play2" updates.
    wf::Ref<wf::GameObject> m_UpdateVersion;
    std::string appid;
    std::string gameIdentifier;
    bool useTimeLimit = true;
    bool usePaymentLimit = true;
    bool showSwitchAccount = false;
    // True once the kit has let the player in; false again when the kit is set up.
    bool IsAntiAddictionUIKit = false;
    bool useStoreLogin = true;

    std::string OpenID;
    std::string UserName;
    CheckAntiInfo m_CheckAntiInfo;

    static void Fields(wf::FieldList<LoginControl>& f);

    // Sends the version request; its answer runs Init.
    void GetCheckAnti();
    wf::Routine GetRequest(std::string url, CallbackFun5 fun, int value);
    void CallGetCheckAnti(bool ret, const std::string& str, int value);
    // The identity's defaults and the version decision: the update panel, or Play1.
    void Init();
    // Sets up the kit and the store, then signs in silently.
    void Play1();
    // The update button.
    void Play2();
    void UpdataGame();
    void CheckLogin();
    void OnLoginClicked();
    // Hides the sign-in button and starts the kit for OpenID.
    void CheckAntiAddictionUIKit();
    // Tells the kit the game is entered and loads "StartGame".
    void OnStartClicked();
    // The kit's answer.
    void OnKitResult(int code, const std::string& errorMsg);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    wf::Routine CheckLoginRoutine();
    wf::Routine LoginRoutine();
    wf::Routine UpdateRoutine();
    // Both sign-ins end here: analytics, OpenID and UserName, the kit.
    void SignedIn(const wf::StoreProfile& profile);
};
