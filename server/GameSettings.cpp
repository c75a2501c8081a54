/*
 * Lays a list of texts over a JSON settings file and reports the port the merged file then holds.
 * A missing file starts as an empty object. An unreadable one is first renamed out of the way, and
 * only then does the fresh file take its path.
 */
#include "server/GameSettings.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "server/JsonFile.h"
#include "wire/SettingsKeys.h"

namespace wf::server {

namespace {

// The game's own rule: the first free name of settings.json.corrupt, settings.json.corrupt.1, ...
std::string SetAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string aside = path + ".corrupt";
    // The symlink test catches a dangling link, which exists() reports as absent because it
    // follows the link.
    for (int i = 1; fs::exists(aside) || fs::is_symlink(aside); ++i) aside = path + ".corrupt." + std::to_string(i);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) throw std::runtime_error("cannot move " + path + " aside: " + ec.message());
    return aside;
}

}  // namespace

GameSettings::Merged GameSettings::Merge(const std::string& path, const Values& values, const Values& defaults) {
    Merged merged;
    rapidjson::Document doc;
    try {
        if (!JsonFile::Read(path, doc)) doc.SetObject();
    } catch (const std::runtime_error& e) {
        merged.problem = e.what();
        merged.setAside = SetAside(path);
        doc.SetObject();
    }
    for (const auto& [key, value] : values) JsonFile::SetString(doc, key, value);
    // Runs after the values are set, so a key in both lists keeps its entry from values.
    for (const auto& [key, value] : defaults)
        if (!doc.HasMember(key.c_str())) JsonFile::SetString(doc, key, value);
    if (auto port = doc.FindMember(wire::kPortSetting); port != doc.MemberEnd() && port->value.IsString())
        merged.port = port->value.GetString();
    JsonFile::Write(path, doc);
    return merged;
}

}  // namespace wf::server
