// What the store keeps of the past: the last saves of each player, the
// deleted state `clearuser` leaves for its grace period, restoring either, an
// online backup taken while uploads go on, and databases from before versions.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "ServerHarness.h"
#include "server/AdminCommands.h"

using namespace wf::server;
using namespace wf::server::test;

namespace {

// Each number gives a different text, so a test can tell which upload it is reading back.
std::string Save(int n) { return "{\"Save\":" + std::to_string(n) + "}"; }

// Keeps the order of the history, newest first, so a comparison checks the order as well as the
// numbers.
std::vector<std::int64_t> Versions(const PlayerHistory& history) {
    std::vector<std::int64_t> versions;
    for (const SaveVersion& save : history.saves) versions.push_back(save.version);
    return versions;
}

}  // namespace

TEST(History, KeepsTheLastSavesAndRestoresOne) {
    // Keeps 3 saves per player, and deleted states for 30 days given in seconds.
    ServerHarness h({}, StorageSettings{3, 30 * 86400});
    for (int n = 1; n <= 5; ++n) {
        // The clock moves only when a test moves it. Save n is therefore stored exactly n * 120 s
        // after the start.
        h.clock.now += 120;
        ASSERT_EQ(h.Upload(Save(n)).Ret(), "OK");
    }
    PlayerHistory history = h.storage->History(ServerHarness::kPlayer, h.clock.now);
    EXPECT_TRUE(history.live);
    EXPECT_EQ(Versions(history), (std::vector<std::int64_t>{5, 4, 3}));
    // Index 2 is the oldest save kept, version 3, stored at 1'700'000'360.
    EXPECT_EQ(history.saves[2].savedAt, 1'700'000'000 + 3 * 120);
    EXPECT_EQ(history.saves[2].size, static_cast<std::int64_t>(Save(3).size()));

    RestoreResult restored = h.storage->Restore(ServerHarness::kPlayer, 3, h.clock.now);
    EXPECT_EQ(restored.outcome, RestoreOutcome::Restored);
    EXPECT_EQ(restored.version, 6);  // the old text comes back as the newest save; nothing is lost
    EXPECT_EQ(h.Stored(), Save(3));
    EXPECT_EQ(Versions(h.storage->History(ServerHarness::kPlayer, h.clock.now)), (std::vector<std::int64_t>{6, 5, 4}));
    // The restored copy took a place among the three, so the original version 3 dropped out. Its
    // text lives on only as version 6.
    EXPECT_EQ(h.storage->Restore(ServerHarness::kPlayer, 3, h.clock.now).outcome, RestoreOutcome::NoSuchVersion);
    // Without a version the call asks for the latest deleted state, and a player the store has
    // never seen has none.
    EXPECT_EQ(h.storage->Restore("Android_nobody", std::nullopt, h.clock.now).outcome, RestoreOutcome::NothingDeleted);
}

TEST(History, ClearuserLeavesADeletedStateForItsGracePeriod) {
    const std::int64_t grace = 30 * 86400;
    ServerHarness h({}, StorageSettings{10, grace});
    const std::string id = ServerHarness::kPlayer;
    // The gift's 4 bottles and the 6 added below make the balance of 10 that is checked after each
    // restore.
    ASSERT_TRUE(h.storage->AddGift({"ONE", GiftType::MagicBottle, 4, std::nullopt, std::nullopt}));
    ASSERT_EQ(h.Upload(Save(1)).Ret(), "OK");
    ASSERT_EQ(h.Upload(Save(2)).Ret(), "OK");
    ASSERT_EQ(h.Op("submit_check", "ONE").Ret(), "OK");
    ASSERT_EQ(h.Op("delcurrency", "6").Ret(), "OK");
    // Remembered before the deletion, so the restore can be shown to bring this value back and not
    // start a new one.
    const std::int64_t firstStart = h.Op("getinfo", "0").User("FirstStartTimer");

    // A day passes, so the time of deletion cannot be mistaken for the time of a save.
    h.clock.now += 86400;
    const std::int64_t deletedAt = h.clock.now;
    ASSERT_EQ(h.Op("clearuser", "0").Ret(), "OK");
    ASSERT_EQ(h.Op("clearuser", "0").Ret(), "OK");  // a replay puts nothing more away
    EXPECT_EQ(h.Stored(), "");
    PlayerHistory history = h.storage->History(id, h.clock.now);
    EXPECT_FALSE(history.live);
    EXPECT_EQ(history.deletions, (std::vector<std::int64_t>{deletedAt}));
    ASSERT_EQ(history.saves.size(), 2u);
    // Saves of a deleted player stay listed, each marked with the time its state was put away.
    EXPECT_EQ(history.saves[0].deletedAt, deletedAt);

    // Restored whole: save, balance, first start and the redemption.
    RestoreResult back = h.storage->Restore(id, std::nullopt, h.clock.now + 10);
    EXPECT_EQ(back.outcome, RestoreOutcome::Restored);
    // A deleted state returns under its own version number. Restoring one kept save by number
    // instead makes a new version, as the call for version 1 further down does.
    EXPECT_EQ(back.version, 2);
    EXPECT_EQ(h.Stored(), Save(2));
    EXPECT_EQ(h.Balance(), 10);
    EXPECT_EQ(h.Op("getinfo", "0").User("FirstStartTimer"), firstStart);
    // The code is refused as already used by this player, so deleting and restoring an account
    // does not allow a second redemption.
    EXPECT_EQ(h.Op("submit_check", "ONE").Ret(), "submit_check_user_ok");
    EXPECT_TRUE(h.storage->History(id, h.clock.now).deletions.empty());

    // Deleted again and played anew: restoring the old save puts the new state away in turn.
    ASSERT_EQ(h.Op("clearuser", "0").Ret(), "OK");
    ASSERT_EQ(h.Upload(Save(3)).Ret(), "OK");
    // Numbering goes on across a deletion: 1 and 2 lie in the deleted state, the new upload took
    // 3, and the restored copy of 1 becomes 4.
    EXPECT_EQ(h.storage->Restore(id, 1, h.clock.now).version, 4);
    EXPECT_EQ(h.Stored(), Save(1));
    // The balance returns with the deleted state that held save 1.
    EXPECT_EQ(h.Balance(), 10);
    EXPECT_EQ(h.storage->History(id, h.clock.now).deletions.size(), 1u);  // the one with save 3

    // Past the grace period the deleted state is forgotten, on the server's own clock.
    ASSERT_EQ(h.Op("clearuser", "0").Ret(), "OK");
    // Two states are now put away, the one with save 3 and the one just cleared, both at the same
    // clock value. They must still count as two, and both expire together.
    h.clock.now += grace - 1;
    EXPECT_EQ(h.storage->PurgeDeleted(h.clock.now), 0);
    EXPECT_EQ(h.storage->History(id, h.clock.now).deletions.size(), 2u);
    // The limit is exact: one second earlier both were still there, and at grace seconds they are
    // gone. History hides them from that moment, even before PurgeDeleted removes them.
    h.clock.now += 1;
    EXPECT_EQ(h.storage->History(id, h.clock.now).deletions.size(), 0u);  // already out of sight
    EXPECT_EQ(h.storage->PurgeDeleted(h.clock.now), 2);
    EXPECT_EQ(h.storage->Restore(id, std::nullopt, h.clock.now).outcome, RestoreOutcome::NothingDeleted);
    // Version 4 belonged to the purged state, so asking for it by number finds nothing either.
    EXPECT_EQ(h.storage->Restore(id, 4, h.clock.now).outcome, RestoreOutcome::NoSuchVersion);
    EXPECT_EQ(h.Stored(), "");
}

TEST(History, BackupWhileUploadsRun) {
    ServerHarness h;
    ASSERT_EQ(h.Upload(Save(0)).Ret(), "OK");
    std::atomic<bool> done{false};
    std::atomic<int> uploads{0};
    // A save this large covers many database pages, which gives a copy taken in the middle of a
    // write the chance to be caught torn.
    const std::string big = "{\"A\":\"" + std::string(300'000, 'a') + "\"}";
    std::vector<std::thread> writers;
    for (int w = 0; w < 3; ++w)
        writers.emplace_back([&, w] {
            for (int n = 1; !done; ++n) {
                // Odd rounds upload the big text and even rounds a small one, so each writer's
                // save keeps changing size. The writers use ids of their own and leave the harness
                // player's Save(0) alone for the check below.
                EXPECT_EQ(h.Upload(n % 2 ? big : Save(n), "Android_w" + std::to_string(w)).Ret(), "OK");
                ++uploads;
            }
        });
    for (int b = 0; b < 3; ++b) {
        std::string copy = h.dir.path + "/backup" + std::to_string(b) + ".db";
        ASSERT_NO_THROW(h.storage->Backup(copy));
        // Opening the copy as a store shows that it works as a database by itself, while the
        // original is still being written.
        SqliteStorage restored(copy);
        EXPECT_EQ(restored.LoadSave(ServerHarness::kPlayer), Save(0));
        for (int w = 0; w < 3; ++w) {
            auto text = restored.LoadSave("Android_w" + std::to_string(w));
            // A writer may have no save in an early backup. One that is there must be whole,
            // either the big text or a small one.
            if (text && *text != big) {
                EXPECT_EQ(text->rfind("{\"Save\":", 0), 0u) << text->substr(0, 40);
            }
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        // SQLite answers this with a single row reading "ok" when it finds no damage. It goes
        // through a separate handle, so the store's own code plays no part.
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
        sqlite3_finalize(check);
        sqlite3_close(db);
    }
    done = true;
    for (auto& w : writers) w.join();
    // Without a finished upload the backups would have run against a quiet store and shown
    // nothing.
    EXPECT_GT(uploads, 0);
}

TEST(History, ADatabaseFromBeforeVersionsKeepsItsSaves) {
    TempDir dir;
    std::string path = dir.path + "/old.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The old layout has one row per player and no version number. The text holds a raw newline
    // and an escaped character, both of which must survive the conversion.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE saves(id TEXT PRIMARY KEY, data BLOB NOT NULL, saved_at INTEGER NOT NULL);"
                           "INSERT INTO saves VALUES ('Android_old', CAST('{\"Old\":\"\\u5de5\n\"}' AS BLOB), 5);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Opening the old file is all it takes; no separate conversion call is made.
    SqliteStorage storage(path);
    EXPECT_EQ(storage.LoadSave("Android_old"), "{\"Old\":\"\\u5de5\n\"}");
    // The literal form is the same text as a quoted JSON string: the raw newline becomes \n and
    // the backslash is doubled.
    EXPECT_EQ(storage.LoadSaveLiteral("Android_old"), R"("{\"Old\":\"\\u5de5\n\"}")");
    PlayerHistory history = storage.History("Android_old", 10);
    ASSERT_EQ(history.saves.size(), 1u);
    // The single old row becomes version 1 and keeps its saved_at of 5.
    EXPECT_EQ(history.saves[0].version, 1);
    EXPECT_EQ(history.saves[0].savedAt, 5);
}

TEST(History, AdminCommands) {
    TempDir dir;
    std::string path = dir.path + "/server.db";
    {
        // The inner scope closes the store before the commands open the same file. What they find
        // is therefore what reached the disk.
        SqliteStorage storage(path);
        storage.StoreSave("Android_a", Save(1), 1'700'000'000);
        storage.StoreSave("Android_a", Save(2), 1'700'000'100);
    }
    // Takes its arguments by value so that it can append the database path, and returns the exit
    // code with both output streams.
    auto run = [&](std::vector<std::string> args) {
        std::ostringstream out, err;
        args.insert(args.end(), {"--db", path});
        int code = AdminCommands::Run(args, out, err);
        return std::make_tuple(code, out.str(), err.str());
    };
    auto [code, out, err] = run({"history", "Android_a"});
    ASSERT_EQ(code, 0) << err;
    EXPECT_NE(out.find("VERSION  SAVED"), std::string::npos) << out;
    EXPECT_NE(out.find("current"), out.find("kept"));
    std::tie(code, out, err) = run({"restore", "Android_a", "--version", "1"});
    EXPECT_EQ(code, 0) << err;
    // The player had versions 1 and 2, so the restored copy of 1 becomes 3.
    EXPECT_EQ(out, "restored player Android_a: save version 3 is current\n");
    // Without --version the command looks for a deleted state. This player was never deleted, so
    // it fails with 1, the same code as for a version that does not exist.
    std::tie(code, out, err) = run({"restore", "Android_a"});
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("no deleted state"), std::string::npos) << err;
    std::tie(code, out, err) = run({"restore", "Android_a", "--version", "9"});
    EXPECT_EQ(code, 1);
    std::tie(code, out, err) = run({"backup", dir.path + "/copy.db"});
    EXPECT_EQ(code, 0) << err;
    // Save(1) is current because of the restore above, so the order of these commands matters.
    EXPECT_EQ(SqliteStorage(dir.path + "/copy.db").LoadSave("Android_a"), Save(1));
    // A missing player, an id with a space, version 0 where numbering starts at 1, and a backup
    // without a target. The database path is still appended to each, so the error comes from these
    // arguments.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"history"}, {"history", "a b"},
                                               {"restore", "Android_a", "--version", "0"}, {"backup"}})
        EXPECT_EQ(std::get<0>(run(bad)), AdminCommands::kUsageError) << bad[0];
}
