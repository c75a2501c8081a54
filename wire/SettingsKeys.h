// The keys of the game's settings file that the server's `init` writes: the
// address the game calls and the pieces every signature mixes in.
#pragma once

namespace wire {

inline constexpr const char* kSchemeSetting = "ServerScheme";
inline constexpr const char* kHostSetting = "ServerHost";
inline constexpr const char* kPortSetting = "ServerPort";
inline constexpr const char* kSignPieceSettings[3] = {"SignPiece1", "SignPiece2", "SignPiece3"};
inline constexpr const char* kCommunityUrlSetting = "CommunityUrl";

}  // namespace wire
