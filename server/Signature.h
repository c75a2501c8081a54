// Signature: the request signature shared with the game. `s` is the lower-case
// hexadecimal SHA-1 of t, the three configured pieces, id and v, joined with no
// separator, all as the text the client signed (the decoded query values).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wf::server {

class Signature {
public:
    static constexpr std::array<std::size_t, 3> kPieceLengths{5, 3, 18};

    explicit Signature(std::array<std::string, 3> pieces);

    std::string Compute(std::string_view t, std::string_view id, std::string_view v) const;
    // Constant-time comparison, so a mismatch tells nothing about how close it was.
    bool Matches(std::string_view t, std::string_view id, std::string_view v, std::string_view s) const;

    static std::string Sha1Hex(std::string_view text);
    // Pieces of the right lengths, printable ASCII without spaces.
    static bool ValidPieces(const std::array<std::string, 3>& pieces);

private:
    std::array<std::string, 3> pieces_;
};

}  // namespace wf::server
