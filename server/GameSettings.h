// GameSettings: the game's settings file, one flat JSON object of texts. The
// server writes its address and the signature pieces into it; every other key
// the game keeps there stays as it is.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wf::server {

class GameSettings {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    struct Merged {
        std::string setAside;  // where an unreadable file was moved; empty when there was none
        std::string problem;   // what was wrong with it
        std::string port;      // "ServerPort" as the file holds it now
    };

    // Sets `values`, and each of `defaults` that the file does not hold yet, in the file
    // (creating it when missing) and replaces it atomically. A file that cannot be read or is
    // not a JSON object is moved aside as the game does (settings.json.corrupt, never over an
    // earlier one) and a fresh file is written. Throws std::runtime_error when writing fails.
    static Merged Merge(const std::string& path, const Values& values, const Values& defaults = {});
};

}  // namespace wf::server
