/*
 * Runs the server's admin commands inside the test process, with argument lists in place of a
 * command line, and checks exit codes, printed text and the files left behind. The fixture
 * supplies a temporary folder with paths for a server config and for the game's settings. Most
 * tests call Init first, because the gift, version and serve commands work from the config that it
 * writes. Results are then read back through ServerConfig, JsonFile or SqliteStorage, so the files
 * themselves are tested and not just the messages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "ServerHarness.h"
#include "server/AdminCommands.h"
#include "server/JsonFile.h"
#include "server/ServerConfig.h"

using namespace wf::server;
using namespace wf::server::test;

namespace {

// `code` is 0 for success, 1 for a command that was understood but failed, and
// AdminCommands::kUsageError for bad arguments.
struct Outcome {
    int code;
    std::string out, err;
};

// Output goes to string streams, so a test can search both texts, also for what must not be
// printed.
Outcome Command(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = AdminCommands::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the old content. The temporary stream closes at the end of the statement, so the text
// is in the file on return. Folders are not created, which is why callers use
// JsonFile::MakeFolders first.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The permission bits alone. If stat fails the zeroed struct gives 0, which matches none of the
// modes expected here.
int Mode(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

class Commands : public ::testing::Test {
protected:
    // Declared first because the two paths below are built from it.
    TempDir dir;
    std::string config = dir.path + "/conf/wrenfell/server.json";
    std::string settings = dir.path + "/game/settings.json";

    // The extra arguments follow the fixed ones, so a test can add options such as --port.
    Outcome Init(std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"init", "--config", config, "--game-settings", settings};
        args.insert(args.end(), extra.begin(), extra.end());
        return Command(args);
    }
    rapidjson::Document Settings() {
        rapidjson::Document doc;
        EXPECT_TRUE(JsonFile::Read(settings, doc));
        return doc;
    }
};

}  // namespace

// A first init writes two files: the server's config with newly made signature pieces, and the
// game's settings with the same pieces. If the two differed, the game and the server would sign
// differently.
TEST_F(Commands, InitCreatesAPrivateConfigAndGivesTheGameTheSamePieces) {
    Outcome first = Init();
    ASSERT_EQ(first.code, 0) << first.err;
    ServerConfig loaded;
    ASSERT_TRUE(loaded.Load(config));
    EXPECT_EQ(loaded.port, 8083);
    // The database lies in the folder of the config file, whatever the current directory is.
    EXPECT_EQ(loaded.DatabasePath(config), dir.path + "/conf/wrenfell/server.db");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.pieces[i].size(), Signature::kPieceLengths[i]);
        // isalnum needs a value in the range of unsigned char; a plain negative char would be
        // undefined behaviour.
        for (char c : loaded.pieces[i]) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << loaded.pieces[i];
        EXPECT_EQ(first.out.find(loaded.pieces[i]), std::string::npos);  // never printed
        EXPECT_EQ(first.err.find(loaded.pieces[i]), std::string::npos);
    }
    EXPECT_EQ(Mode(config), 0600);
    EXPECT_EQ(Mode(settings), 0600);
    // Both new folders are closed to others, not just the innermost.
    EXPECT_EQ(Mode(dir.path + "/conf"), 0700);
    EXPECT_EQ(Mode(dir.path + "/conf/wrenfell"), 0700);

    rapidjson::Document game = Settings();
    // The game's settings hold strings throughout, so the port is the text "8083" here and a
    // number in the server's config.
    const std::pair<const char*, std::string> expected[] = {
        {"ServerScheme", "http"},          {"ServerHost", "127.0.0.1"},     {"ServerPort", "8083"},
        {"SignPiece1", loaded.pieces[0]}, {"SignPiece2", loaded.pieces[1]}, {"SignPiece3", loaded.pieces[2]},
        {"CommunityUrl", loaded.communityUrl},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(game[key].GetString(), value) << key;

    // Run again: the same pieces; a second installation gets its own.
    ASSERT_EQ(Init().code, 0);
    ServerConfig again;
    again.Load(config);
    EXPECT_EQ(again.pieces, loaded.pieces);
    TempDir other;
    ASSERT_EQ(Command({"init", "--config", other.path + "/s.json", "--game-settings", other.path + "/g.json"}).code, 0);
    ServerConfig second;
    second.Load(other.path + "/s.json");
    // Different pieces in a separate folder show that they are made per installation and are not
    // built-in constants.
    EXPECT_NE(second.pieces, loaded.pieces);
}

// Keys that init does not know survive, and the stale ServerPort is replaced because --port was
// given.
TEST_F(Commands, InitMergesIntoTheGamesSettingsAndKeepsTheRest) {
    JsonFile::MakeFolders(dir.path + "/game");
    WriteFile(settings, R"({"TQGUID":"Android_00ff","LoginState":"LoginOK","ServerPort":"1","Odd":"\u00e9\"x"})");
    ASSERT_EQ(Init({"--port", "9001"}).code, 0);
    rapidjson::Document game = Settings();
    EXPECT_STREQ(game["TQGUID"].GetString(), "Android_00ff");
    EXPECT_STREQ(game["LoginState"].GetString(), "LoginOK");
    EXPECT_STREQ(game["Odd"].GetString(), "\xc3\xa9\"x");
    EXPECT_STREQ(game["ServerPort"].GetString(), "9001");
    ServerConfig loaded;
    loaded.Load(config);
    EXPECT_EQ(loaded.port, 9001);
    EXPECT_EQ(std::string(game["SignPiece3"].GetString()), loaded.pieces[2]);
    // Four keys were there. Init adds six: scheme, host, three pieces and the community address.
    // ServerPort is replaced in place and adds nothing.
    EXPECT_EQ(game.MemberCount(), 4u + 6u);
}

TEST_F(Commands, InitSetsUnreadableSettingsAsideAndWritesFreshOnes) {
    JsonFile::MakeFolders(dir.path + "/game");
    ASSERT_EQ(Init().code, 0);
    ServerConfig loaded;
    ASSERT_TRUE(loaded.Load(config));
    // Each run sets the bad file beside the earlier ones, never over them.
    const char* unreadable[] = {"{\"TQGUID\":", "[1,2]", "not json"};
    // The names go by what is already there: the first free one of .corrupt, .corrupt.1,
    // .corrupt.2.
    const char* aside[] = {".corrupt", ".corrupt.1", ".corrupt.2"};
    for (int i = 0; i < 3; ++i) {
        // Overwrites the good settings written by the init before, so each round starts from a bad
        // file.
        WriteFile(settings, unreadable[i]);
        Outcome r = Init();
        ASSERT_EQ(r.code, 0) << unreadable[i] << r.err;
        EXPECT_NE(r.err.find("moved to " + settings + aside[i]), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
        EXPECT_EQ(ReadFile(settings + aside[i]), unreadable[i]);
        rapidjson::Document game = Settings();
        EXPECT_STREQ(game["ServerPort"].GetString(), "8083");
        // The pieces still come from the untouched config; losing the game's settings does not
        // make new ones.
        EXPECT_EQ(game["SignPiece2"].GetString(), loaded.pieces[1]);
        EXPECT_EQ(Mode(settings), 0600);
    }
}

// Without --port, init leaves an existing host and port alone, fills in what is missing and warns
// when the ports differ. With --port, the game is pointed at the local server again, host
// included.
TEST_F(Commands, InitKeepsAnAddressTheUserSetUnlessAskedForAPort) {
    JsonFile::MakeFolders(dir.path + "/game");
    WriteFile(settings, R"({"ServerHost":"192.168.1.5","ServerPort":"9100"})");
    Outcome kept = Init();
    ASSERT_EQ(kept.code, 0) << kept.err;
    rapidjson::Document game = Settings();
    EXPECT_STREQ(game["ServerHost"].GetString(), "192.168.1.5");
    EXPECT_STREQ(game["ServerPort"].GetString(), "9100");
    EXPECT_STREQ(game["ServerScheme"].GetString(), "http") << "a missing key is filled in";
    EXPECT_TRUE(game.HasMember("SignPiece1"));
    EXPECT_NE(kept.err.find("the game's ServerPort is 9100, the server's port is 8083"), std::string::npos) << kept.err;

    Outcome asked = Init({"--port", "9100"});
    ASSERT_EQ(asked.code, 0);
    // Both ports are 9100 now, so there is nothing to warn about.
    EXPECT_EQ(asked.err, "");
    game = Settings();
    EXPECT_STREQ(game["ServerHost"].GetString(), "127.0.0.1");
    EXPECT_STREQ(game["ServerPort"].GetString(), "9100");
}

// Each list has to be refused with the usage text and its own exit code, apart from the 1 of a
// command that fails while running.
TEST_F(Commands, BadArgumentsPrintTheUsageAndGiveExitCode2) {
    ASSERT_EQ(Init().code, 0);
    // Covers unknown commands and options, repeated options, missing values and values out of
    // range. 2147483648 is one more than a bottle gift may hold, and 2025-02-30 is not a day.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"serve", "extra"},
        {"serve", "--nope", "1"},
        {"serve", "--port", "0"},
        {"serve", "--port", "http"},
        {"serve", "--port", "1", "--port", "2"},
        {"init", "--port"},
        {"gift"},
        {"gift", "remove", "CODE"},
        {"gift", "add", "--type", "Coin", "--amount", "5"},
        {"gift", "add", "A", "B", "--type", "Coin", "--amount", "5"},
        {"gift", "add", "CODE", "--amount", "5"},
        {"gift", "add", "CODE", "--type", "Gold", "--amount", "5"},
        {"gift", "add", "CODE", "--type", "Coin"},
        {"gift", "add", "CODE", "--type", "Coin", "--amount", "0"},
        {"gift", "add", "CODE", "--type", "MagicBottle", "--amount", "2147483648"},
        {"gift", "add", "CODE", "--type", "Coin", "--amount", "5", "--expires", "2025-02-30"},
        {"gift", "add", "CODE", "--type", "Coin", "--amount", "5", "--uses", "0"},
        {"gift", "add", "two words", "--type", "Coin", "--amount", "5"},
        {"version"},
        {"version", "set", "--version", "1.x"},
        {"version", "set", "--flag", "-1"},
    };
    // Taken by value because the config path is added to each list. The list ending in --port is
    // thus run as `init --port --config <path>`, which must fail as well.
    for (auto args : cases) {
        args.insert(args.end(), {"--config", config});
        Outcome r = Command(args);
        std::string shown = testing::PrintToString(args);
        EXPECT_EQ(r.code, AdminCommands::kUsageError) << shown << r.err;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << shown;
    }
    EXPECT_EQ(Command({"gift", "list", "--config", config}).code, 0);  // nothing above created anything
    // Position 0 means that the output begins with the heading of the table.
    EXPECT_EQ(Command({"gift", "list", "--config", config}).out.find("CODE "), 0u);
}

TEST_F(Commands, GiftAddAndList) {
    ASSERT_EQ(Init().code, 0);
    Outcome added = Command({"gift", "add", "WELCOME", "--type", "MagicBottle", "--amount", "50", "--uses", "100",
                         "--expires", "2099-12-31", "--config", config});
    ASSERT_EQ(added.code, 0) << added.err;
    EXPECT_NE(added.out.find("added gift code WELCOME: MagicBottle 50"), std::string::npos) << added.out;
    // Options also work in the form --name=value. The amount does not fit into 32 bits: the limit
    // that holds for bottles does not hold for coins.
    ASSERT_EQ(Command({"gift", "add", "GOLD", "--type=Coin", "--amount=1000000000000", "--config", config}).code, 0);
    Outcome again = Command({"gift", "add", "WELCOME", "--type", "Coin", "--amount", "1", "--config", config});
    // A duplicate code is a failure of the command, not a usage error, so the exit code is 1.
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("exists already"), std::string::npos);

    // A date in the past is accepted; the code is simply listed as expired.
    ASSERT_EQ(Command({"gift", "add", "OLD", "--type", "Coin", "--amount", "1", "--expires", "2020-01-01", "--config",
                       config}).code, 0);
    ASSERT_EQ(Command({"gift", "add", "ONCE", "--type", "Coin", "--amount", "1", "--uses", "1", "--config", config}).code,
              0);
    // Opened on the file the commands use, to redeem "ONCE" as a player would. That spends its
    // single use and gives the listing a "used up" row.
    SqliteStorage storage(dir.path + "/conf/wrenfell/server.db");
    auto clock = ServerClock::System();
    ASSERT_EQ(storage.RedeemGift("player", "ONCE", clock->Now(), clock->Today()).outcome, GiftOutcome::Granted);
    // The database holds every player's state: it and its companions are the owner's alone.
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(Mode(dir.path + "/conf/wrenfell/server.db" + suffix), 0600) << suffix;

    Outcome list = Command({"gift", "list", "--config", config});
    ASSERT_EQ(list.code, 0);
    std::map<std::string, std::string> rows;  // code: the whole row
    std::istringstream lines(list.out);
    // The key is the text up to the first space, so the heading is stored under "CODE" and can be
    // checked like the other rows.
    for (std::string line; std::getline(lines, line);) rows[line.substr(0, line.find(' '))] = line;
    EXPECT_NE(rows["GOLD"].find("1000000000000"), std::string::npos);
    EXPECT_NE(rows["WELCOME"].find("0/100"), std::string::npos) << list.out;
    const std::pair<const char*, const char*> states[] = {
        {"CODE", " STATE"}, {"WELCOME", " open"}, {"GOLD", " open"}, {"OLD", " expired"}, {"ONCE", " used up"}};
    for (const auto& [code, state] : states) {
        // A code missing from the listing gives an empty row here, which then fails the check
        // below.
        const std::string& row = rows[code];
        // The size is compared first because the subtraction is unsigned and would wrap on a row
        // shorter than the state.
        EXPECT_TRUE(row.size() >= strlen(state) && row.substr(row.size() - strlen(state)) == state) << list.out;
    }
    std::vector<GiftCode> gifts = storage.Gifts();
    ASSERT_EQ(gifts.size(), 4u);
    // Sorted by code: GOLD, OLD, ONCE, WELCOME.
    EXPECT_EQ(gifts[3].code, "WELCOME");
    EXPECT_EQ(gifts[3].maxUses, 100);
    ASSERT_TRUE(gifts[3].expires);
    // The bound is 2099-12-30 00:00 UTC, a day before the given date starts in UTC, so the check
    // holds in any local time zone.
    EXPECT_GT(*gifts[3].expires, 4'102'358'400 - 86400);  // around 2100-01-01
    EXPECT_FALSE(gifts[0].expires);
}

// Each call changes the fields named by its options. The second sets the iOS version alone, and
// the Android values of the first are still there afterwards.
TEST_F(Commands, VersionSetKeepsWhatItDoesNotKnow) {
    ASSERT_EQ(Init().code, 0);
    rapidjson::Document doc;
    ASSERT_TRUE(JsonFile::Read(config, doc));
    // A key the server has no use for, added by hand; rewriting the file must carry it along.
    JsonFile::SetString(doc, "operator_note", "kept");
    JsonFile::Write(config, doc);

    Outcome set = Command({"version", "set", "--flag", "1", "--version", "1.2.10", "--url", "https://store.example/w",
                       "--sign-in-url", "https://sign.example/", "--config", config});
    ASSERT_EQ(set.code, 0) << set.err;
    EXPECT_NE(set.out.find(R"("FlagAndroid":1,"VersionAndroid":"1.2.10")"), std::string::npos) << set.out;
    ASSERT_EQ(Command({"version", "set", "--ios-version", "2.0", "--config", config}).code, 0);
    ServerConfig loaded;
    ASSERT_TRUE(loaded.Load(config));
    EXPECT_EQ(loaded.version.FlagAndroid, 1);
    EXPECT_EQ(loaded.version.VersionAndroid, "1.2.10");
    EXPECT_EQ(loaded.version.UrlAndroid, "https://store.example/w");
    EXPECT_EQ(loaded.version.SignInUrl, "https://sign.example/");
    EXPECT_EQ(loaded.version.VersionIos, "2.0");
    ASSERT_TRUE(JsonFile::Read(config, doc));
    EXPECT_STREQ(doc["operator_note"].GetString(), "kept");
    EXPECT_EQ(Mode(config), 0600);
}

// Two ways for serve to fail before it starts, both with exit code 1: no config at all, and one
// whose pieces have the wrong lengths. The message names the key at fault but not its value.
TEST_F(Commands, ServeNeedsAUsableConfig) {
    Outcome missing = Command({"serve", "--config", config});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("run `wrenfell-server init` first"), std::string::npos) << missing.err;
    JsonFile::MakeFolders(dir.path + "/conf/wrenfell");
    WriteFile(config, R"({"database":"x.db","sign_piece1":"short","sign_piece2":"abc","sign_piece3":"tooshort"})");
    Outcome bad = Command({"serve", "--config", config});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("sign_piece1"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.err.find("tooshort"), std::string::npos);  // not even a wrong piece is printed
}

// Optional keys are read in the units of the file and converted: 7 days become 604800 seconds. A
// key that is absent takes its default, and a value out of range or of the wrong type makes Load
// throw.
TEST_F(Commands, ConfigReadsWhatIsKeptAndTheConnectionLimits) {
    ASSERT_EQ(Init().code, 0);
    rapidjson::Document doc;
    ASSERT_TRUE(JsonFile::Read(config, doc));
    auto& alloc = doc.GetAllocator();
    // AddMember appends without looking for the same name, so these keys must not be among those
    // init writes.
    doc.AddMember("keep_saves", 3, alloc);
    doc.AddMember("deleted_grace_days", 7, alloc);
    doc.AddMember("idle_timeout", 2, alloc);
    doc.AddMember("connections_per_address", 40, alloc);
    JsonFile::Write(config, doc);
    ServerConfig loaded;
    ASSERT_TRUE(loaded.Load(config));
    EXPECT_EQ(loaded.storage.keepSaves, 3);
    EXPECT_EQ(loaded.storage.deletedGraceSeconds, 7 * 86400);
    EXPECT_EQ(loaded.limits.idleTimeout, std::chrono::seconds(2));
    EXPECT_EQ(loaded.limits.connectionsPerAddress, 40);
    EXPECT_EQ(loaded.limits.headerTimeout, std::chrono::seconds(10));  // absent: the default
    // Init rewrites an existing config, and limits set by hand have to come through it.
    ASSERT_EQ(Init().code, 0);  // kept when the file is written again
    ASSERT_TRUE(loaded.Load(config));
    EXPECT_EQ(loaded.storage.keepSaves, 3);
    for (const char* bad : {R"("keep_saves":0)", R"("idle_timeout":"5")", R"("request_timeout":-1)"}) {
        std::string text = ReadFile(config);
        // The bad member goes in front of the others. RapidJSON keeps both when a name occurs
        // twice, and a lookup finds the first, so a later valid "keep_saves" does not hide the bad
        // one.
        WriteFile(config, "{" + std::string(bad) + "," + text.substr(text.find('{') + 1));
        ServerConfig broken;
        EXPECT_THROW(broken.Load(config), std::runtime_error) << bad;
        // Restored so that the next round tests its bad value alone.
        WriteFile(config, text);
    }
}
