/*
 * Sends malformed, wrongly signed, oversize and misdirected requests to a running server and
 * checks how each is turned away. A table pairs every request with its expected status and error
 * code, and one loop runs them all against the same server and player. Because the cases share
 * that state, the save and balance are read again after each one, so the first request to change
 * something is the one named in the failure. A second test follows a single client past an
 * oversize upload to a normal one.
 */
#include <gtest/gtest.h>

#include "ServerHarness.h"

using namespace wf::server;
using namespace wf::server::test;

namespace {

// The save that is in place before the cases run; any other text read back means a refused request
// got through.
const std::string kGood = R"({"Version":"1.0.0","UserName":"w"})";

// The request is a function and not a fixed string because its URL has to be signed by the
// harness, which exists only once the test runs.
struct Hostile {
    const char* name;
    int status;
    const char* ret;
    // Sends the request; `h` holds a player with kGood saved and 5 magic bottles.
    std::function<Reply(const ServerHarness& h)> send;
};

// Starts from a correctly signed URL and swaps the signature alone, so nothing else in the request
// can be the reason for the refusal.
std::string WithSignature(const ServerHarness& h, const std::string& op, const std::string& v, const std::string& s) {
    std::string url = h.Signed("/api/UserData.php", op, ServerHarness::kPlayer, v);
    // Skips the 3 characters of "&s=" and replaces the 40 of the signature, leaving the parameters
    // after it alone. The URL must contain "&s=": otherwise npos + 3 wraps around to 2 and the
    // path is overwritten.
    return url.replace(url.find("&s=") + 3, 40, s);
}

// The signature covers the time, the id and the value but not the body, so one URL serves for
// uploads of any content.
std::string UploadUrl(const ServerHarness& h, const std::string& id = ServerHarness::kPlayer) {
    return h.Signed("/api/SetPlayerData.php", "json", id, "0");
}

}  // namespace

// Every one of these gets a clear refusal, and the player's save and balance stay as they were.
TEST(HostileInput, IsRefusedAndChangesNothing) {
    const std::string p = ServerHarness::kPlayer;
    const Hostile cases[] = {
        {"signature of other values", 403, "error_sign",
         [](auto& h) {
             // Made with the right key pieces but over another time, id and value, so it is well
             // formed and simply belongs to a different request.
             return h.Get(WithSignature(h, "delcurrency", "100", Signature(ServerHarness::kPieces).Compute("1", "y", "1")));
         }},
        {"signature in capitals", 403, "error_sign",
         [](auto& h) {
             // This is the correct signature for the request. Only the case of its letters
             // changes, which shows that the comparison is exact.
             std::string s = Signature(ServerHarness::kPieces).Compute("1700000000", ServerHarness::kPlayer, "100");
             // toupper is undefined for negative values, which a plain char can hold, hence the
             // cast first.
             for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return h.Get(WithSignature(h, "delcurrency", "100", s));
         }},
        {"signature of another player", 403, "error_sign",
         [](auto& h) {
             std::string url = h.Signed("/api/UserData.php", "delcurrency", "Android_other", "100");
             // 13 is the length of "Android_other". The signature stays the one made for that id.
             return h.Get(url.replace(url.find("Android_other"), 13, ServerHarness::kPlayer));
         }},
        {"value changed after signing", 403, "error_sign",
         [](auto& h) {
             std::string url = h.Signed("/api/UserData.php", "delcurrency", ServerHarness::kPlayer, "1");
             // Signed for a value of 1 and sent with 1000; the 4 replaced characters are "&v=1".
             return h.Get(url.replace(url.find("&v=1"), 4, "&v=1000"));
         }},
        {"missing signature", 400, "error_param",
         [](auto& h) { return h.Get("/api/UserData.php?o=getinfo&id=Android_x&v=0&t=1&b=1&e=0"); }},
        {"missing id", 400, "error_param",
         [](auto& h) { return h.Get("/api/GetPlayerData.php?o=json&v=0&t=1&s=0&b=1&e=0"); }},
        {"id given twice", 400, "error_param",
         [](auto& h) { return h.Get(h.Signed("/api/UserData.php", "delcurrency", "Android_x", "9") + "&id=Android_y"); }},
        {"id with quotes and SQL", 400, "error_param",
         [](auto& h) { return h.Get(h.Signed("/api/UserData.php", "clearuser", "x' OR '1'='1", "0")); }},
        {"id as a path", 400, "error_param",
         [](auto& h) { return h.Upload("{}", "../../etc/passwd"); }},
        {"id not UTF-8", 400, "error_param",
         [](auto& h) { return h.Get(h.Signed("/api/UserData.php", "getinfo", "Android\xff", "0")); }},
        {"time not a number", 400, "error_param",
         [](auto& h) { return h.Get(h.Signed("/api/UserData.php", "getinfo", ServerHarness::kPlayer, "0", "12ab")); }},
        {"e not a number", 400, "error_param",
         [](auto& h) { return h.Get(h.Signed("/api/UserData.php", "getinfo", ServerHarness::kPlayer, "0") + "x"); }},
        {"unknown operation", 400, "error_op",
         [](auto& h) { return h.Op("setcurrency", "100"); }},
        {"no operation", 400, "error_op",
         [](auto& h) { return h.Get("/api/UserData.php?id=Android_x"); }},
        {"download with another operation", 400, "error_op",
         [](auto& h) { return h.Get(h.Signed("/api/GetPlayerData.php", "xml", ServerHarness::kPlayer, "0")); }},
        {"gift code not UTF-8", 400, "error_param",
         [](auto& h) { return h.Op("submit_check", "GIFT\xc0\xaf"); }},
        {"upload not UTF-8", 400, "error_param",
         [](auto& h) { return h.Upload("{\"UserName\":\"\xed\xa0\x80\"}"); }},
        {"upload empty", 400, "error_param", [](auto& h) { return h.Upload(""); }},
        {"upload of SQL", 400, "error_param",
         [](auto& h) { return h.Upload("'); DELETE FROM saves; --"); }},
        {"upload of a path", 400, "error_param", [](auto& h) { return h.Upload("../../server.db"); }},
        {"upload without myField", 400, "error_param",
         [](auto& h) { return h.Post(UploadUrl(h), "otherField=%7B%7D"); }},
        {"upload with myField twice", 400, "error_param",
         [](auto& h) { return h.Post(UploadUrl(h), "myField=%7B%7D&myField=%7B%22a%22%7D"); }},
        {"upload as multipart", 415, "error_param",
         [](auto& h) { return h.Post(UploadUrl(h), "--x\r\n\r\n{}\r\n--x--", "multipart/form-data; boundary=x"); }},
        {"upload over 4 MiB", 413, "error_size",
         [](auto& h) { return h.Upload("{\"A\":\"" + std::string(Routes::kMaxBody, 'a') + "\"}"); }},
        {"upload with a bad signature", 403, "error_sign",
         [](auto& h) {
             std::string url = UploadUrl(h);
             // Flips the lowest bit of the first signature character, so '4' becomes '5'. The
             // result is sure to differ from the right one, and the length stays the same.
             url[url.find("&s=") + 3] ^= 1;
             return h.Post(url, "myField=%7B%7D");
         }},
        {"upload by GET", 404, "error_path",
         [](auto& h) { return h.Get(UploadUrl(h) + "&myField=%7B%7D"); }},
        {"unknown endpoint", 404, "error_path",
         [](auto& h) { return h.Get("/api/../server.db"); }},
    };
    ServerHarness h;
    // ASSERT stops the test if the starting state cannot be set up, since every later comparison
    // relies on it. Despite its name, delcurrency with a positive value adds, so the balance
    // becomes 5.
    ASSERT_EQ(h.Upload(kGood).Ret(), "OK");
    ASSERT_EQ(h.Op("delcurrency", "5").Ret(), "OK");
    for (const Hostile& c : cases) {
        Reply r = c.send(h);
        // Status and code are both checked because one code can come with several statuses:
        // error_param is 400 for a bad value and 415 for a multipart body.
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.body;
        EXPECT_EQ(r.Ret(), c.ret) << c.name << ": " << r.body;
        // Beside the code, each refusal must carry a message a person can read.
        EXPECT_FALSE(r.Member("msg").empty()) << c.name;
        // Refusals still carry the clock, so a client that reads them keeps a sane time.
        EXPECT_EQ(r.json["timestamp"].GetInt64(), h.clock.now) << c.name;
        EXPECT_EQ(h.Stored(), kGood) << c.name;
        EXPECT_EQ(h.Balance(), 5) << c.name;
        // Several cases name this id in an incomplete or contradictory request, and none of them
        // may leave a save behind for it.
        EXPECT_EQ(h.Stored("Android_x"), "") << c.name;
    }
}

TEST(HostileInput, AConnectionStaysUsableAfterAnOversizeUpload) {
    ServerHarness h;
    TestClient client = h.Client();
    // With the 8 bytes of "myField=" the body is 18 bytes over the limit.
    std::string big = "myField=" + std::string(Routes::kMaxBody + 10, 'a');
    Reply refused = client.Post(UploadUrl(h), big, "application/x-www-form-urlencoded");
    EXPECT_EQ(refused.status, 413);
    EXPECT_TRUE(refused.closes);  // refused before its body was read, so the connection cannot stay in step
    // The same client object goes on although its first connection was closed, so this upload has
    // to travel over a new one. Its URL is built afresh, and the refusal must not count against
    // the player.
    Reply next = client.Post(UploadUrl(h), "myField=" + Encode(kGood), "application/x-www-form-urlencoded");
    EXPECT_EQ(next.status, 200);
    // Shows that the accepted upload was stored and that nothing of the refused body was.
    EXPECT_EQ(h.Stored(), kGood);
}
