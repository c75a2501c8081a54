// NetSettings: the shared settings store pointed at a file in a fresh
// temporary folder for one test (the player's real settings are never read or
// written), filled with a server address and signature pieces.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Settings.h"

class NetSettings {
public:
    static constexpr const char* kPiece1 = "Ab3De";
    static constexpr const char* kPiece2 = "f9H";
    static constexpr const char* kPiece3 = "ijklMNOPqrst012345";

    NetSettings() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wf-net-test-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);  // before the store's first use, if this is it
        wf::Settings::Shared().Open(dir_ / "settings.json");
    }
    ~NetSettings() {
        wf::Settings::Shared().DeleteAll();
        std::filesystem::remove_all(dir_);
    }
    NetSettings(const NetSettings&) = delete;
    NetSettings& operator=(const NetSettings&) = delete;

    wf::Settings& Store() { return wf::Settings::Shared(); }
    void Server(const std::string& host, int port) {
        Store().SetString("ServerScheme", "http");
        Store().SetString("ServerHost", host);
        Store().SetInt("ServerPort", port);
        Store().SetString("SignPiece1", kPiece1);
        Store().SetString("SignPiece2", kPiece2);
        Store().SetString("SignPiece3", kPiece3);
    }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};
