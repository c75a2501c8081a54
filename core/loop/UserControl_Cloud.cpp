// UserControl: account operations and the cloud save. Not written yet: the
// download, the upload and the deletion are only logged.
#include "core/loop/UserControl.h"
#include "engine/Log.h"

void UserControl::GetPlayerData() { wf::Log::Info("GetPlayerData"); }

void UserControl::SetPlayerData(const std::string& data, ExitGameType exitGameType) {
    wf::Log::Info("SetPlayerData:" + NameOf(exitGameType) + "," + std::to_string(data.size()));
}

void UserControl::DelGameData() { wf::Log::Info("DelGameData"); }
