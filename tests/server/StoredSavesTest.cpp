// How saves are kept on disk: as the literal the download splices in,
// compressed; concurrent uploads committed in groups; the log copied into the
// database in the background; and databases of the previous layout read as
// they were.
#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sqlite3.h>

#include <thread>
#include <vector>

#include "ServerHarness.h"
#include "server/JsonText.h"

using namespace wf::server;
using namespace wf::server::test;

namespace {

// The reference answer, made by RapidJSON's own writer and including the quotes. The size is
// passed along so that text after a NUL is written too.
std::string WriterLiteral(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return std::string(buffer.GetString(), buffer.GetSize());
}

// 20 KB that hardly compress, so the uploads fill the log past its checkpoint.
std::string Save(int player, int n) {
    std::string pad;
    // The seed makes each save different and repeatable, so the checks build the expected text
    // again instead of keeping it. Player 3's save 7 starts from 3007; save numbers below 1000
    // keep the seeds of different players apart.
    std::uint32_t seed = static_cast<std::uint32_t>(player * 1000 + n);
    // Each step updates the seed inside the expression. Unsigned arithmetic wraps, which is well
    // defined.
    for (int i = 0; i < 20000; ++i) pad += static_cast<char>('a' + (seed = seed * 1664525u + 1013904223u) % 26);
    return "{\"Player\":" + std::to_string(player) + ",\"Save\":" + std::to_string(n) + ",\"Pad\":\"" + pad + "\"}";
}

void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // A fatal assertion returns from this function only, not from the test that called it.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocates the message, so its own function must free it; null is allowed.
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace

TEST(StoredSaves, LiteralsAreWhatTheRepliesWriterWritesAndReadBack) {
    std::string every;
    // Takes in the control characters, NUL, the quote, the backslash and DEL, where escaping rules
    // differ most easily.
    for (int c = 0; c < 128; ++c) every += static_cast<char>(c);
    for (std::string text : {std::string(), every, std::string("\xe5\xb7\xa5\xe4\xbd\x9c \\u5de5 \"q\"\x7f"),
                             std::string("a\0b", 3)}) {
        // Equality is byte for byte: a different but equally valid escape would fail here.
        EXPECT_EQ(JsonStringLiteral(text), WriterLiteral(text));
        EXPECT_EQ(JsonStringText(JsonStringLiteral(text)), text);
    }
    EXPECT_THROW(JsonStringText("\"open"), std::runtime_error);
}

TEST(StoredSaves, ConcurrentUploadsAllLandAndSurviveAReopen) {
    TempDir dir;
    std::string path = dir.path + "/server.db";
    constexpr int kPlayers = 12, kUploads = 30;  // ~7 MB of saves: the log is copied back several times
    {
        SqliteStorage storage(path, StorageSettings{4, 86400});
        std::vector<std::thread> players;
        // The player number is captured by value because the loop goes on changing it while the
        // threads run. Each thread uploads in order, so a player's version n holds Save(p, n)
        // however the threads interleave.
        for (int p = 0; p < kPlayers; ++p)
            players.emplace_back([&, p] {
                for (int n = 1; n <= kUploads; ++n) storage.StoreSave("Android_p" + std::to_string(p), Save(p, n), n);
            });
        for (auto& player : players) player.join();
    }
    // The first storage was closed at the end of its block, so these checks see what reached the
    // file, not what was in memory.
    SqliteStorage storage(path, StorageSettings{4, 86400});
    for (int p = 0; p < kPlayers; ++p) {
        std::string id = "Android_p" + std::to_string(p);
        EXPECT_EQ(storage.LoadSave(id), Save(p, kUploads));
        EXPECT_EQ(storage.LoadSaveLiteral(id), JsonStringLiteral(Save(p, kUploads)));
        PlayerHistory history = storage.History(id, kUploads);
        // Thirty versions are asked for and four come back, the number given in the settings,
        // newest first.
        ASSERT_EQ(history.saves.size(), 4u);
        EXPECT_EQ(history.saves[0].version, kUploads);
        // The size is that of the save's text, not of its compressed form.
        EXPECT_EQ(history.saves[0].size, static_cast<std::int64_t>(Save(p, kUploads).size()));
    }
}

TEST(StoredSaves, ADatabaseThatKeptTextsAndACurrentLiteralReadsAsBefore) {
    TempDir dir;
    std::string path = dir.path + "/previous.db";
    const std::string older = "{\"Old\":\"\\u5de5\n\"}", newer = "{\"New\":\"\t\"}";
    // Lays out the previous tables by hand before any storage opens the file. The literal row
    // belongs to version 2, the current one; version 1 has none.
    Exec(path,
         "CREATE TABLE save_versions(id TEXT NOT NULL, version INTEGER NOT NULL, data BLOB NOT NULL,"
         " saved_at INTEGER NOT NULL, deleted_state INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (id, version));"
         "CREATE TABLE current_literals(id TEXT PRIMARY KEY, literal BLOB NOT NULL);"
         "INSERT INTO save_versions VALUES ('Android_old', 1, CAST('{\"Old\":\"\\u5de5\n\"}' AS BLOB), 5, 0);"
         "INSERT INTO save_versions VALUES ('Android_old', 2, CAST('{\"New\":\"\t\"}' AS BLOB), 6, 0);"
         "INSERT INTO current_literals VALUES ('Android_old', CAST('\"{\\\"New\\\":\\\"\\t\\\"}\"' AS BLOB));");
    {
        SqliteStorage storage(path);
        EXPECT_EQ(storage.LoadSave("Android_old"), newer);
        EXPECT_EQ(storage.LoadSaveLiteral("Android_old"), JsonStringLiteral(newer));
        PlayerHistory history = storage.History("Android_old", 10);
        ASSERT_EQ(history.saves.size(), 2u);
        EXPECT_EQ(history.saves[0].size, static_cast<std::int64_t>(newer.size()));
        EXPECT_EQ(history.saves[1].size, static_cast<std::int64_t>(older.size()));
        // Restoring appends a new version instead of going back to the old number. Version 1 had
        // no stored literal, so this also shows that one is made from its text.
        RestoreResult restored = storage.Restore("Android_old", 1, 10);
        EXPECT_EQ(restored.version, 3);
        EXPECT_EQ(storage.LoadSaveLiteral("Android_old"), JsonStringLiteral(older));
    }
    SqliteStorage reopened(path);  // the layout is changed once
    EXPECT_EQ(reopened.LoadSave("Android_old"), older);
    // Version 2 is still there after the first restore and the reopening, and numbering goes on
    // from 3.
    EXPECT_EQ(reopened.Restore("Android_old", 2, 10).version, 4);
    EXPECT_EQ(reopened.LoadSave("Android_old"), newer);
}
