/*
 * Checks how a signed request address is made, from the settings to the finished text. AppInfo
 * supplies templates and sign pieces out of the stored settings, RequestUrl::Sign hashes the raw
 * values, and Build encodes those values into the template next to the signature. The tests decode
 * a built address again and sign what they read, which shows that both ends work on the same
 * values. The last test checks which settings outlive the deletion of a player's data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetSettings.h"
#include "core/net/AppInfo.h"
#include "core/net/RequestUrl.h"
#include "core/net/StringSecurity.h"
#include "engine/http/UrlEncode.h"

namespace {

// The same pieces that NetSettings stores, so a signature made here matches one made from the
// settings.
const std::array<std::string, 3> kPieces{NetSettings::kPiece1, NetSettings::kPiece2, NetSettings::kPiece3};
constexpr const char* kId = "Android_0123456789abcdef0123456789abcdef";

// The value of query key `key` in `url`, decoded.
std::string Query(const std::string& url, const std::string& key) {
    // Walks the pairs from the question mark on; each end found is the next pair's separator, and
    // npos after the last pair ends the loop.
    size_t at = url.find('?');
    while (at != std::string::npos) {
        const size_t start = at + 1;
        const size_t end = url.find('&', start);
        const std::string pair = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The match is anchored at the pair's start and includes the equals sign, so key s does
        // not pick up ss=2.
        if (pair.rfind(key + "=", 0) == 0) return wf::UrlDecode(pair.substr(key.size() + 1));
        at = end;
    }
    // A marker that differs from an empty value, so a missing key cannot pass for one that is
    // present but blank.
    return "<absent>";
}

TEST(StringSecurity, Sha1AsLowerCaseHex) {
    EXPECT_EQ(StringSecurity::SHA1_Encrypt(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(StringSecurity::SHA1_Encrypt("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(StringSecurity::SHA1_Encrypt("魔法"), "53ce4fd2b0ed8831b721a5c71032c91303ee157e");  // UTF-8 bytes
}

TEST(RequestUrl, SignatureCoversTimePiecesIdAndValueBeforeEncoding) {
    // sha1("1700000000" "Ab3De" "f9H" "ijklMNOPqrst012345" id "0"), computed independently.
    EXPECT_EQ(RequestUrl::Sign(1700000000, kPieces, kId, "0"), "71bbf3a3b1ad688c42707d87b9e7d2c9cf8d796e");
    // A negative time keeps its sign; a typed code is signed as typed.
    EXPECT_EQ(RequestUrl::Sign(-5, kPieces, kId, "礼包 code&1"), "373bd6d3829e76f00ab67477eb7e69cf6ceacc92");

    // Repeating the same input must give the same signature, and then a change in one input at a
    // time must alter it: the time, the id's last character, the value, or one digit of the third
    // piece.
    const std::string base = RequestUrl::Sign(1700000000, kPieces, kId, "0");
    EXPECT_EQ(RequestUrl::Sign(1700000000, kPieces, kId, "0"), base);
    EXPECT_NE(RequestUrl::Sign(1700000001, kPieces, kId, "0"), base);
    EXPECT_NE(RequestUrl::Sign(1700000000, kPieces, "Android_0123456789abcdef0123456789abcdee", "0"), base);
    EXPECT_NE(RequestUrl::Sign(1700000000, kPieces, kId, "-10"), base);
    EXPECT_NE(RequestUrl::Sign(1700000000, {"Ab3De", "f9H", "ijklMNOPqrst012346"}, kId, "0"), base);
}

TEST(RequestUrl, BuildPutsTheSignedTimeAndEncodedValuesInTheirPlaces) {
    // The placeholders stand in the order id, value, time, signature, b and e, which is not the
    // order of Build's arguments.
    const std::string tpl = "http://h:83/api/UserData.php?o=submit_check&id={0}&v={1}&t={2}&s={3}&b={4}&e={5}";
    const std::string url = RequestUrl::Build(tpl, kId, "礼包 code&1", 1699999999, "0.1.0", 12, kPieces);
    EXPECT_EQ(url, "http://h:83/api/UserData.php?o=submit_check&id=" + std::string(kId) +
                       "&v=%E7%A4%BC%E5%8C%85%20code%261&t=1699999999&s=" +
                       RequestUrl::Sign(1699999999, kPieces, kId, "礼包 code&1") + "&b=0.1.0&e=12");
    // What the server reads back is what was signed.
    EXPECT_EQ(Query(url, "v"), "礼包 code&1");
    // Signing the decoded fields gives the sent signature only if Build signed the raw text; a
    // signature over the encoded form would differ, since the value holds a space, an ampersand
    // and Chinese characters.
    EXPECT_EQ(Query(url, "s"), RequestUrl::Sign(std::stoi(Query(url, "t")), kPieces, Query(url, "id"), Query(url, "v")));
    // A time before zero must appear in the address with the same sign that was hashed.
    const std::string early = RequestUrl::Build(tpl, kId, "-10", -3, "0.1.0", 0, kPieces);
    EXPECT_EQ(Query(early, "t"), "-3");
    EXPECT_EQ(Query(early, "s"), RequestUrl::Sign(-3, kPieces, kId, "-10"));
}

TEST(RequestUrl, FillLeavesUnknownPlaceholdersAndRedactedHidesOnlyTheSignature) {
    // The second value is itself the text {0}; it goes in encoded as %7B0%7D and is not filled
    // again. {2} has no value and the last brace is never closed, so both stay as they are.
    EXPECT_EQ(RequestUrl::Fill("a?b={0}&c={1}&d={2}&x={", {"1 2", "{0}"}), "a?b=1%202&c=%7B0%7D&d={2}&x={");
    // Each s pair is hidden, including the last one with no ampersand after it, while ss=2 is left
    // alone.
    EXPECT_EQ(RequestUrl::Redacted("http://h/api/x.php?o=json&id=a&s=0123abcd&b=1&ss=2&s=9"),
              "http://h/api/x.php?o=json&id=a&s=hidden&b=1&ss=2&s=hidden");
    EXPECT_EQ(RequestUrl::Redacted("http://h/api/timestamp.php?b=1"), "http://h/api/timestamp.php?b=1");
}

TEST(AppInfo, TemplatesComeFromTheSettingsWithHttpAndPort83ByDefault) {
    NetSettings settings;
    // Nothing has been configured yet, so these are the fallbacks: empty pieces and link, and a
    // timeout of 30 seconds.
    EXPECT_EQ(AppInfo::BaseAddress(), "http://127.0.0.1:83");
    EXPECT_EQ(AppInfo::SignPieces(), (std::array<std::string, 3>{"", "", ""}));
    EXPECT_EQ(AppInfo::RequestTimeout(), 30.0);
    EXPECT_EQ(AppInfo::QQ_URL_1(), "");

    // Server also stores the sign pieces, which is why SignPieces is empty above and equals
    // kPieces below.
    settings.Server("game.example", 8083);
    settings.Store().SetString("CommunityUrl", "https://community.example/join");
    settings.Store().SetString("RequestTimeout", "5");
    const std::string base = "http://game.example:8083";
    const std::string q = "&id={0}&v={1}&t={2}&s={3}&b={4}&e={5}";
    // These two templates take a single value at {0} and carry no id, time or signature, unlike
    // the player requests below.
    EXPECT_EQ(AppInfo::CHECK_ANTI_URL(), base + "/api/check_anti.php?b={0}");
    EXPECT_EQ(AppInfo::SERVER_TIMESTAMP_URL(), base + "/api/timestamp.php?b={0}");
    EXPECT_EQ(AppInfo::INFO_URL(), base + "/api/UserData.php?o=getinfo" + q);
    EXPECT_EQ(AppInfo::DEL_CURRENCY_URL(), base + "/api/UserData.php?o=delcurrency" + q);
    EXPECT_EQ(AppInfo::DEL_USER_URL(), base + "/api/UserData.php?o=deluser" + q);
    EXPECT_EQ(AppInfo::CLEAR_USER_URL(), base + "/api/UserData.php?o=clearuser" + q);
    EXPECT_EQ(AppInfo::SUBMIT_CHECK_URL(), base + "/api/UserData.php?o=submit_check" + q);
    EXPECT_EQ(AppInfo::SET_PLAYER_DATA_URL(), base + "/api/SetPlayerData.php?o=json" + q);
    EXPECT_EQ(AppInfo::GET_PLAYER_DATA_URL(), base + "/api/GetPlayerData.php?o=json" + q);
    EXPECT_EQ(AppInfo::SignPieces(), kPieces);
    EXPECT_EQ(AppInfo::QQ_URL_1(), "https://community.example/join");
    EXPECT_EQ(AppInfo::RequestTimeout(), 5.0);
    EXPECT_STREQ(AppInfo::APP_NAME, "Wrenfell");

    // A negative timeout is refused and the default of 30 is used instead.
    settings.Store().SetString("RequestTimeout", "-1");
    EXPECT_EQ(AppInfo::RequestTimeout(), 30.0);
}

TEST(AppInfo, DeletingThePlayersSettingsKeepsOnlyTheConfiguration) {
    NetSettings settings;
    wf::Settings& store = settings.Store();
    // Player keys are placed before, between and after the configuration keys, so the deletion has
    // to choose by key and not by position.
    store.SetString("LoginState", "LoginOK");
    settings.Server("game.example", 8083);
    store.SetString("TQGUID", "Android_0123456789abcdef0123456789abcdef");
    store.SetString("CommunityUrl", "https://community.example/join");
    store.SetString("CommunityNumber", "12345");
    store.SetString("RequestTimeout", "5");
    store.SetString("ts.data", "{}");
    store.SetString("RewardedVideoEnding", "error");
    AppInfo::DeletePlayerSettings();
    std::vector<std::string> kept;
    for (const auto& [key, value] : store.Values()) kept.push_back(key);
    // LoginState, TQGUID and ts.data are gone. The comparison covers order as well as content.
    EXPECT_EQ(kept, (std::vector<std::string>{"ServerScheme", "ServerHost", "ServerPort", "SignPiece1", "SignPiece2",
                                              "SignPiece3", "CommunityUrl", "CommunityNumber", "RequestTimeout",
                                              "RewardedVideoEnding"}));
    // The values must survive along with their keys, or the next request would fall back to the
    // defaults.
    EXPECT_EQ(AppInfo::BaseAddress(), "http://game.example:8083");
    EXPECT_EQ(AppInfo::SignPieces(), kPieces);
    EXPECT_EQ(AppInfo::QQ_URL_1(), "https://community.example/join");
    EXPECT_EQ(AppInfo::RequestTimeout(), 5.0);

    // What is kept is read back from the file too.
    wf::Settings reread(store.Path());
    // A second store opened on the same path sees only what was written out, so this would fail if
    // the deletion changed memory alone.
    EXPECT_EQ(reread.Count(), kept.size());
    EXPECT_FALSE(reread.HasKey("TQGUID"));
}

}  // namespace
