// Settings: the persistent key-value store of strings (sign-in mark, device
// id, server address ...). One flat JSON object of string values, keys in
// insertion order, at $XDG_CONFIG_HOME/wrenfell/settings.json (or
// ~/.config/wrenfell/settings.json).
//
// Every change is written at once, atomically (temp file, fsync, rename, fsync
// of the folder): changes are rare and must survive a crash or a quit that
// follows them. A file that cannot be read or parsed is reported, moved aside
// as settings.json.corrupt and the store starts empty. Main thread only.
// Values are never logged: some are secrets.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/OrderedMap.h"

namespace wf {

class Settings {
public:
    // The process-wide store at DefaultPath(), loaded on first use.
    static Settings& Shared();
    // $XDG_CONFIG_HOME/wrenfell/settings.json, else ~/.config/wrenfell/settings.json.
    static std::filesystem::path DefaultPath();

    explicit Settings(std::filesystem::path file);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Switches to another file and loads it (tests point the shared store at a temp folder).
    void Open(std::filesystem::path file);
    const std::filesystem::path& Path() const { return path_; }

    std::string GetString(const std::string& key, std::string_view fallback = "") const;
    void SetString(const std::string& key, std::string value);
    // Numbers are stored as text; a value that does not read as a whole number gives `fallback`.
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    void SetFloat(const std::string& key, float value);

    bool HasKey(const std::string& key) const { return values_.Contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    size_t Count() const { return values_.size(); }
    const OrderedMap<std::string, std::string>& Values() const { return values_; }

    // Writes the file now; false (and an error logged) when it could not be written.
    // The store keeps its values in memory either way.
    bool Save();

private:
    void Load();
    void SetAside(std::string_view problem);

    std::filesystem::path path_;
    OrderedMap<std::string, std::string> values_;
};

}  // namespace wf
