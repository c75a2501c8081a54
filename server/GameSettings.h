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
    // Sets `values` in the file (creating it when missing) and replaces it
    // atomically. Throws std::runtime_error when the file is not a JSON object,
    // rather than overwrite what the game stored.
    static void Merge(const std::string& path, const Values& values);
};

}  // namespace wf::server
