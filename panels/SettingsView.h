// SettingsView: the settings, a system panel: sound, vibration, frame rate and
// number notation (each a field of the player state, written at once), the
// account name and device id on request, gift codes, logging out of the store
// account and deleting the player's data.
//
// It also carries a developer console, an input line taking "@" commands that
// change the player state directly. Players never see it: its row shows only
// when the game was started with the developer switch (--developer).
#pragma once

#include <string>

#include "core/state/Callbacks.h"
#include "panels/SystemView.h"

struct SavedData;

class SettingsView : public SystemView {
public:
    // Set by the command line's --developer before the first scene; never by the game.
    static bool DeveloperSwitch;

    std::string m_Prefab;
    static void Fields(wf::FieldList<SettingsView>& f);

    wf::Handle<wf::GameObject> m_Content, m_Information, m_Volume, m_AllSounds, m_AllMusic, m_DevilsEyeVolume,
        m_DevilsEyeMusic, m_Vibrate, m_FpsUnits, m_NumericalUnits;

    void CallbackAllSounds();
    void CallbackAllMusic();
    void CallbackDevilsEyeMusic();
    void CallbackVibrate();
    void CallbackFpsUnits(int value);
    void CallbackNumericalUnits(int value);
    void CallbackInformation();
    void CallbackButtonLogout();
    void LogoutGame(CallbackType type, double value);
    void CallbackButtonDel();
    void DelGame(CallbackType type, double value);
    void CDK();
    void ShowCDK();
    void ShowGM();
    void GM();
    void CallbackButtonTapMoment() {}

    // Runs one console line: "@command|argument|...". False when it did nothing.
    static bool RunCommand(const std::string& line);

protected:
    void Awake() override;
    // A showing or hiding of the panel resets the account row.
    void Refresh() override;

private:
    // Flips an on/off setting and redraws its row's toggle.
    void Flip(int SavedData::*field, const wf::Handle<wf::GameObject>& toggle);
    static void DrawOnOff(wf::GameObject* toggle, int value);
    void ResetInformation();
    wf::GameObject* Row(const std::string& path) const;
};
