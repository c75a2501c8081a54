#include "server/Compression.h"

#include <zstd.h>

#include <stdexcept>

namespace wf::server {

namespace {

// Fast over small: level 1 already takes most of what there is to take from a save.
constexpr int kLevel = 1;
// Nothing stored unpacks larger: a literal of the largest upload is under six times its size.
constexpr unsigned long long kMaxUnpacked = 64ull * 1024 * 1024;

}  // namespace

std::string Compress(std::string_view bytes) {
    std::string out(ZSTD_compressBound(bytes.size()), '\0');
    std::size_t size = ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), kLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(std::string("compression: ") + ZSTD_getErrorName(size));
    out.resize(size);
    return out;
}

std::string Decompress(std::string_view packed) {
    unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size > kMaxUnpacked)
        throw std::runtime_error("a stored save is damaged");
    std::string out(static_cast<std::size_t>(size), '\0');
    std::size_t got = ZSTD_decompress(out.data(), out.size(), packed.data(), packed.size());
    if (ZSTD_isError(got) || got != size) throw std::runtime_error("a stored save is damaged");
    return out;
}

}  // namespace wf::server
