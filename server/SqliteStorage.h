// SqliteStorage: the SQLite back end of Storage. WAL mode, so downloads read
// while an upload writes, with synchronous=FULL, so an acknowledged change
// survives a crash of the machine; every change runs in its own BEGIN IMMEDIATE
// transaction on the one writer connection (a mutex keeps this process's
// writers in line, the busy timeout covers an admin command run alongside).
#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Storage.h"

struct sqlite3;

namespace wf::server {

class SqliteStorage final : public Storage {
public:
    // Opens (creating when missing) the database file; throws StorageError.
    explicit SqliteStorage(const std::string& path, StorageSettings settings = {});
    ~SqliteStorage() override;

    std::optional<std::string> LoadSave(const std::string& id) override;
    std::optional<std::string> LoadSaveLiteral(const std::string& id) override;
    void StoreSave(const std::string& id, std::string_view text, std::int64_t now) override;
    void StoreSaveAsync(const std::string& id, std::string_view text, std::int64_t now, SaveDone done) override;
    UserInfo StartSession(const std::string& id, std::int64_t now, ServerDay today) override;
    UserInfo Account(const std::string& id, std::int64_t now, ServerDay today) override;
    BalanceChange ChangeBalance(const std::string& id, std::int32_t delta, std::int64_t now,
                                ServerDay today) override;
    void ClearPlayer(const std::string& id, std::int64_t now) override;
    int PurgeDeleted(std::int64_t now) override;
    PlayerHistory History(const std::string& id, std::int64_t now) override;
    RestoreResult Restore(const std::string& id, std::optional<std::int64_t> version, std::int64_t now) override;
    GiftRedemption RedeemGift(const std::string& id, const std::string& code, std::int64_t now,
                              ServerDay today) override;
    bool AddGift(const GiftCode& gift) override;
    std::vector<GiftCode> Gifts() override;

    // A consistent copy of the whole database into `path` (replaced atomically,
    // owner-only) through SQLite's online backup: safe while the server writes.
    void Backup(const std::string& path);
    const StorageSettings& Settings() const { return settings_; }

    class Connection;

private:
    // Runs `work` inside BEGIN IMMEDIATE ... COMMIT on the writer; rolls back when it throws.
    template <class Work>
    auto Write(Work&& work);
    template <class Work>
    auto InTransaction(Work&& work);
    template <class Work>
    auto Read(Work&& work);

    // An upload waiting to be committed with the others that came with it.
    struct PendingSave {
        std::string id;
        std::string packed;  // the text's literal, compressed
        std::size_t size;    // of the text
        std::int64_t now;
        SaveDone done;
    };
    std::unique_ptr<Connection> TakeReader();
    void ReturnReader(std::unique_ptr<Connection> reader);

    // The write-ahead log is copied into the database by a thread of its own, on its
    // own connection, so no commit waits for that copy and its sync.
    static int OnCommit(void* self, sqlite3* db, const char* name, int walPages);
    void Checkpoints(const std::string& path);

    std::string path_;
    StorageSettings settings_;
    std::mutex writeMutex_;
    std::unique_ptr<Connection> writer_;
    std::mutex pendingMutex_;
    bool committing_ = false;  // a caller is committing the groups
    std::vector<PendingSave> pending_;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Connection>> readers_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool checkpointDue_ = false;
    bool stopping_ = false;
    std::thread checkpointer_;
};

}  // namespace wf::server
