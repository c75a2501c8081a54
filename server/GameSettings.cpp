#include "server/GameSettings.h"

#include <rapidjson/document.h>

#include "server/JsonFile.h"

namespace wf::server {

void GameSettings::Merge(const std::string& path, const Values& values) {
    rapidjson::Document doc;
    if (!JsonFile::Read(path, doc)) doc.SetObject();
    for (const auto& [key, value] : values) JsonFile::SetString(doc, key, value);
    JsonFile::Write(path, doc);
}

}  // namespace wf::server
