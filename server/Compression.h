// Compression: the stored form of a saved text's literal. Saves are long runs
// of repeated keys, so they shrink several times over, and the disk writes (and
// syncs) that much less for every upload.
#pragma once

#include <string>
#include <string_view>

namespace wf::server {

std::string Compress(std::string_view bytes);
// Throws std::runtime_error when `packed` is not what Compress made.
std::string Decompress(std::string_view packed);

}  // namespace wf::server
