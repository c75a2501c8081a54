// JsonFile: reading and atomically replacing small JSON files that may hold
// secrets (the server's configuration, the game's settings). Folders it creates
// get mode 0700 and files 0600; a write goes to a temporary file that is synced
// and renamed over the old one, so a crash leaves the old or the new file whole.
#pragma once

#include <string>

#include <rapidjson/document.h>

namespace wf::server {

class JsonFile {
public:
    // False when the file does not exist; throws std::runtime_error when it
    // cannot be read or is not a JSON object.
    static bool Read(const std::string& path, rapidjson::Document& doc);
    // Writes the document indented; throws std::runtime_error on failure.
    static void Write(const std::string& path, const rapidjson::Document& doc);
    static bool Exists(const std::string& path);
    // Sets a text member of an object, replacing the value of one that exists.
    static void SetString(rapidjson::Document& doc, const std::string& key, const std::string& value);
    // Creates the missing folders of `dir` with mode 0700.
    static void MakeFolders(const std::string& dir);
};

}  // namespace wf::server
