/*
 * Keeps saves, accounts, gift codes and deleted states in one SQLite database in WAL mode. Changes
 * run through Write on one shared connection, under a mutex and in one transaction that a throw
 * rolls back; reads borrow a connection from a pool. Uploads queue up and are committed in groups,
 * and a commit that finds the log long wakes a thread that checkpoints it on its own connection.
 * Clearing a player moves the live rows under a state number, from which Restore brings them back
 * until the grace period ends and they are purged.
 */
#include "server/SqliteStorage.h"

#include "server/Compression.h"
#include "server/GiftCodes.h"
#include "server/JsonText.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdio>
#include <future>
#include <limits>
#include <map>

namespace wf::server {

namespace {

// Saves are kept by version; `deleted_state` 0 is the live state, else the
// deleted state the save was put away with. A save is stored once, as the JSON
// string literal a download splices in, compressed (`form` 2; `size` is the
// text's length); older rows hold the text itself (`form` 0) or the literal
// (`form` 1).
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS save_versions(
    id TEXT NOT NULL,
    version INTEGER NOT NULL,
    data BLOB NOT NULL,
    saved_at INTEGER NOT NULL,
    deleted_state INTEGER NOT NULL DEFAULT 0,
    form INTEGER NOT NULL DEFAULT 0,
    size INTEGER,
    PRIMARY KEY (id, version));
CREATE TABLE IF NOT EXISTS deleted_states(
    state INTEGER PRIMARY KEY AUTOINCREMENT,
    id TEXT NOT NULL,
    deleted_at INTEGER NOT NULL,
    has_account INTEGER NOT NULL,
    first_start INTEGER,
    last_start_day INTEGER,
    accumulated_days INTEGER,
    magic_bottle INTEGER,
    daily_rewards_count INTEGER,
    daily_rewards_day INTEGER,
    cumulative_consumption INTEGER);
CREATE INDEX IF NOT EXISTS deleted_states_by_player ON deleted_states(id);
CREATE TABLE IF NOT EXISTS deleted_redemptions(
    state INTEGER NOT NULL,
    code TEXT NOT NULL,
    redeemed_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(
    id TEXT PRIMARY KEY,
    first_start INTEGER NOT NULL,
    last_start_day INTEGER NOT NULL,
    accumulated_days INTEGER NOT NULL,
    magic_bottle INTEGER NOT NULL CHECK (magic_bottle >= 0),
    daily_rewards_count INTEGER NOT NULL,
    daily_rewards_day INTEGER NOT NULL,
    cumulative_consumption INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS gift_codes(
    code TEXT PRIMARY KEY,
    type TEXT NOT NULL CHECK (type IN ('Coin', 'MagicBottle')),
    amount INTEGER NOT NULL CHECK (amount > 0),
    expires INTEGER,
    max_uses INTEGER,
    used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS gift_redemptions(
    code TEXT NOT NULL,
    id TEXT NOT NULL,
    redeemed_at INTEGER NOT NULL,
    PRIMARY KEY (code, id));
CREATE INDEX IF NOT EXISTS gift_redemptions_by_player ON gift_redemptions(id);
)sql";

// A database from before saves were kept by version: its one save per player becomes version 1.
constexpr const char* kMigrateSaves = R"sql(
INSERT INTO save_versions(id, version, data, saved_at) SELECT id, 1, data, saved_at FROM saves;
DROP TABLE saves;
)sql";

// A database that kept the text of every version and, apart, the literal of the current one:
// the current version takes the literal's place, and the copy goes.
constexpr const char* kAddFormColumns = R"sql(
ALTER TABLE save_versions ADD COLUMN form INTEGER NOT NULL DEFAULT 0;
ALTER TABLE save_versions ADD COLUMN size INTEGER;
)sql";
// SET reads the row as it was, so `size` gets the length of the old text although `data` is
// replaced in the same statement. MAX(version) picks the newest live save; the others stay as text
// with form 0 and are converted when read.
constexpr const char* kMigrateLiterals = R"sql(
UPDATE save_versions SET size = LENGTH(data), form = 1,
    data = (SELECT literal FROM current_literals c WHERE c.id = save_versions.id)
WHERE deleted_state = 0 AND id IN (SELECT id FROM current_literals)
    AND version = (SELECT MAX(version) FROM save_versions v WHERE v.id = save_versions.id AND v.deleted_state = 0);
DROP TABLE current_literals;
)sql";

// The log's length, in pages, at which a commit wakes the checkpointer (SQLite's own default).
constexpr int kCheckpointPages = 1000;

// ReadAccount fills a UserInfo from these by position, and PutAway and BringBack copy them between
// `accounts` and `deleted_states`, so both tables need each name and the order must stay that of
// UserInfo's fields.
constexpr const char* kAccountColumns =
    "first_start, last_start_day, accumulated_days, magic_bottle, daily_rewards_count, daily_rewards_day, "
    "cumulative_consumption";

}  // namespace

// One SQLite connection with its prepared statements, reused for the life of the connection.
class SqliteStorage::Connection {
public:
    // A prepared statement borrowed for one use: bound, stepped, reset when it goes.
    class Statement {
    public:
        explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
        // Without the reset, a cached SELECT left on a row would keep its read snapshot open. The
        // reset's return value is ignored because it repeats an error Step has already thrown.
        // Clearing the bindings drops the pointers BindBlob left.
        ~Statement() {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& Bind(int i, std::string_view text) {
            Check(sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
            return *this;
        }
        // The bytes are not copied, unlike those of Bind, so they must outlive this Statement.
        Statement& BindBlob(int i, std::string_view bytes) {
            Check(sqlite3_bind_blob64(stmt_, i, bytes.data(), bytes.size(), SQLITE_STATIC));
            return *this;
        }
        Statement& Bind(int i, std::int64_t value) {
            Check(sqlite3_bind_int64(stmt_, i, value));
            return *this;
        }
        Statement& Bind(int i, const std::optional<std::int64_t>& value) {
            Check(value ? sqlite3_bind_int64(stmt_, i, *value) : sqlite3_bind_null(stmt_, i));
            return *this;
        }
        // True while a row is there.
        bool Step() {
            int rc = sqlite3_step(stmt_);
            if (rc == SQLITE_ROW) return true;
            if (rc == SQLITE_DONE) return false;
            Check(rc);
            return false;
        }
        void Run() {
            while (Step()) {
            }
        }
        std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
        std::optional<std::int64_t> OptionalInt(int col) const {
            if (sqlite3_column_type(stmt_, col) == SQLITE_NULL) return std::nullopt;
            return Int(col);
        }
        std::string Text(int col) const {
            // Read as a blob so the stored bytes come back unchanged, NUL bytes included. SQLite
            // gives a null pointer for NULL and for zero length, which becomes an empty string
            // here.
            auto data = static_cast<const char*>(sqlite3_column_blob(stmt_, col));
            return std::string(data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)));
        }

    private:
        void Check(int rc) const {
            if (rc != SQLITE_OK)
                throw StorageError(fmt::format("database: {}", sqlite3_errmsg(sqlite3_db_handle(stmt_))));
        }
        sqlite3_stmt* stmt_;
    };

    // NOMUTEX leaves the locking to the users of this class: one thread at a time per connection.
    // The writer has writeMutex_, a reader is out of the pool while in use, and the checkpointer
    // and Backup open their own. O_EXCL fails on a file that is already there, so its mode stays
    // as it is.
    explicit Connection(const std::string& path) {
        // The database holds every player's state: a new one is private to its owner, and SQLite
        // gives its -wal and -shm files the database's own mode.
        if (path != ":memory:" && path.rfind("file:", 0) != 0)
            if (int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
        int rc = sqlite3_open_v2(path.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            // A failed open can still hand back a handle, which carries the message and has to be
            // closed.
            std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StorageError(fmt::format("cannot open database {}: {}", path, message));
        }
        sqlite3_busy_timeout(db_, 5000);
        try {
            // FULL: a commit is on the disk before the request is acknowledged, even across a power cut.
            Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA mmap_size = 268435456;");
        } catch (...) {
            sqlite3_close(db_);
            throw;
        }
    }
    ~Connection() {
        // Statements go first: sqlite3_close refuses a connection that still has unfinalized ones.
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            throw StorageError(fmt::format("database: {}", message));
        }
    }

    // Statements are cached by their text, which is always a literal of this file.
    Statement Prepare(const char* sql) {
        // The map compares addresses, not characters. Queries built with fmt are therefore kept in
        // static strings, whose c_str() stays put; a temporary could reuse an address and get
        // another query's statement. One query must not be borrowed twice at a time, as both users
        // would step the same statement.
        auto found = statements_.find(sql);
        if (found == statements_.end()) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
                throw StorageError(fmt::format("database: {}", sqlite3_errmsg(db_)));
            found = statements_.emplace(sql, stmt).first;
        }
        return Statement(found->second);
    }

    // Returns the account, creating it when there is none. INSERT OR IGNORE leaves an existing row
    // as it is, so the row is read back instead of returning `fresh`. A new account's last start
    // day is today, so StartSession does not count that day again.
    UserInfo EnsureAccount(const std::string& id, std::int64_t now, ServerDay today) {
        UserInfo fresh;
        fresh.FirstStartTimer = static_cast<std::int32_t>(now);
        fresh.LastStartDay = static_cast<std::int32_t>(today.dayNumber);
        Prepare("INSERT OR IGNORE INTO accounts(id, first_start, last_start_day, accumulated_days, magic_bottle,"
                " daily_rewards_count, daily_rewards_day, cumulative_consumption)"
                " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
            .Bind(1, id)
            .Bind(2, std::int64_t{fresh.FirstStartTimer})
            .Bind(3, std::int64_t{fresh.LastStartDay})
            .Bind(4, std::int64_t{fresh.AccumulatedDays})
            .Bind(5, std::int64_t{fresh.MagicBottle})
            .Bind(6, std::int64_t{fresh.DailyRewardsCount})
            .Bind(7, std::int64_t{fresh.DailyRewardsDay})
            .Bind(8, std::int64_t{fresh.CumulativeConsumption})
            .Run();
        return ReadAccount(id);
    }

    UserInfo ReadAccount(const std::string& id) {
        static const std::string sql = fmt::format("SELECT {} FROM accounts WHERE id = ?1", kAccountColumns);
        auto stmt = Prepare(sql.c_str());
        stmt.Bind(1, id);
        if (!stmt.Step()) throw StorageError("database: account vanished inside its transaction");
        auto at = [&](int col) { return static_cast<std::int32_t>(stmt.Int(col)); };
        return UserInfo{at(0), at(1), at(2), at(3), at(4), at(5), at(6)};
    }

    sqlite3* Handle() const { return db_; }
    std::int64_t Changes() const { return sqlite3_changes64(db_); }

    void SetBalance(const std::string& id, std::int64_t balance) {
        Prepare("UPDATE accounts SET magic_bottle = ?2 WHERE id = ?1").Bind(1, id).Bind(2, balance).Run();
    }

private:
    sqlite3* db_ = nullptr;
    std::map<const char*, sqlite3_stmt*> statements_;
};

namespace {

// Sums are made in 64 bits and tested here before they are narrowed: 2147483647 + 1 is refused
// instead of wrapping to a negative balance.
bool FitsBalance(std::int64_t balance) {
    return balance >= 0 && balance <= std::numeric_limits<std::int32_t>::max();
}

constexpr const char* kGiftColumns = "code, type, amount, expires, max_uses, used";

GiftCode GiftFromRow(const SqliteStorage::Connection::Statement& row) {
    GiftCode gift;
    gift.code = row.Text(0);
    gift.type = GiftCodes::ParseType(row.Text(1)).value_or(GiftType::Coin);
    gift.amount = row.Int(2);
    gift.expires = row.OptionalInt(3);
    gift.maxUses = row.OptionalInt(4);
    gift.used = row.Int(5);
    return gift;
}

}  // namespace

// The flag is set under the mutex so the checkpointer cannot miss it between its test and its
// sleep. The join lets a running checkpoint finish before the members it uses are destroyed.
SqliteStorage::~SqliteStorage() {
    {
        std::lock_guard lock(checkpointMutex_);
        stopping_ = true;
    }
    checkpointWake_.notify_one();
    if (checkpointer_.joinable()) checkpointer_.join();
}

// SQLite calls this after a commit on the writer, in the committing thread, which holds
// writeMutex_. It just sets a flag, and checkpointMutex_ is free during a checkpoint, so the
// commit does not wait for the copying. At 999 pages nothing happens; at 1000 the checkpointer
// wakes.
int SqliteStorage::OnCommit(void* self, sqlite3*, const char*, int walPages) {
    if (walPages >= kCheckpointPages) {
        auto* storage = static_cast<SqliteStorage*>(self);
        {
            std::lock_guard lock(storage->checkpointMutex_);
            storage->checkpointDue_ = true;
        }
        storage->checkpointWake_.notify_one();
    }
    return SQLITE_OK;
}

void SqliteStorage::Checkpoints(const std::string& path) {
    std::unique_ptr<Connection> db;
    try {
        db = std::make_unique<Connection>(path);
    } catch (const StorageError&) {
        // Without it the log grows until the last connection closes, which copies it then.
        return;
    }
    std::unique_lock lock(checkpointMutex_);
    while (true) {
        // Thanks to the flag, a notify sent before this wait still counts, such as one from the
        // constructor's own commit. It is cleared before the copy, so a commit made during the
        // copy causes another round. Stopping wins over a due checkpoint.
        checkpointWake_.wait(lock, [&] { return checkpointDue_ || stopping_; });
        if (stopping_) return;
        checkpointDue_ = false;
        lock.unlock();
        // Passive: copies what no reader still needs, never waits for a writer or a reader.
        sqlite3_wal_checkpoint_v2(db->Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

template <class Work>
auto SqliteStorage::Write(Work&& work) {
    // The mutex is held while `work` runs, so `work` must not call Write again; helpers take the
    // Connection instead.
    std::lock_guard lock(writeMutex_);
    return InTransaction(std::forward<Work>(work));
}

template <class Work>
auto SqliteStorage::InTransaction(Work&& work) {
    // IMMEDIATE takes the write lock at the start, so what `work` checks still holds when it
    // writes, and any wait for another process happens here.
    writer_->Exec("BEGIN IMMEDIATE");
    try {
        if constexpr (std::is_void_v<decltype(work(*writer_))>) {
            work(*writer_);
            writer_->Exec("COMMIT");
        } else {
            // Held back until COMMIT has succeeded, so no caller gets a result for a change that
            // was not committed.
            auto result = work(*writer_);
            writer_->Exec("COMMIT");
            return result;
        }
    } catch (...) {
        try {
            writer_->Exec("ROLLBACK");
        } catch (const StorageError&) {
            // SQLite may have rolled back on its own already.
        }
        throw;
    }
}

// Takes the reader returned last, or opens one after releasing the mutex, so that opening does not
// hold up other threads. The pool thus grows no larger than the number of reads that ran at once.
std::unique_ptr<SqliteStorage::Connection> SqliteStorage::TakeReader() {
    {
        std::lock_guard lock(readersMutex_);
        if (!readers_.empty()) {
            auto reader = std::move(readers_.back());
            readers_.pop_back();
            return reader;
        }
    }
    return std::make_unique<Connection>(path_);
}

void SqliteStorage::ReturnReader(std::unique_ptr<Connection> reader) {
    std::lock_guard lock(readersMutex_);
    readers_.push_back(std::move(reader));
}

template <class Work>
auto SqliteStorage::Read(Work&& work) {
    // Statements made in `work` must be gone when it returns, before the reader is pooled again,
    // so results are copies and not views into a row.
    auto reader = TakeReader();
    // A reader that failed is dropped with its statements; a fresh one is made next time.
    auto result = work(*reader);
    ReturnReader(std::move(reader));
    return result;
}

SqliteStorage::SqliteStorage(const std::string& path, StorageSettings settings)
    : path_(path), settings_(settings) {
    // With 0, the pruning in AddVersion would use OFFSET 0, the newest save, and delete that as
    // well.
    if (settings_.keepSaves < 1) throw StorageError("at least one save per player must be kept");
    writer_ = std::make_unique<Connection>(path);
    writer_->Exec("PRAGMA wal_autocheckpoint = 0; PRAGMA journal_size_limit = 67108864;");
    sqlite3_wal_hook(writer_->Handle(), &SqliteStorage::OnCommit, this);
    // One transaction holds the whole set-up, so a failed migration leaves the old tables as they
    // were. Order matters: CREATE TABLE IF NOT EXISTS adds no columns to an existing
    // save_versions, so they are added first; `saves` needs the new table to be copied into; the
    // literals need the new columns. Each probe is a temporary, reset before its table is altered
    // or dropped.
    Write([](Connection& db) {
        bool versioned = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'save_versions'").Step();
        bool formed = db.Prepare("SELECT 1 FROM pragma_table_info('save_versions') WHERE name = 'form'").Step();
        if (versioned && !formed) db.Exec(kAddFormColumns);
        db.Exec(kSchema);
        bool old = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'saves'").Step();
        if (old) db.Exec(kMigrateSaves);
        if (db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'current_literals'").Step())
            db.Exec(kMigrateLiterals);
    });
    // Started last: a constructor that throws leaves no thread behind.
    checkpointer_ = std::thread([this, path] { Checkpoints(path); });
}

namespace {

// The player's live saves: the newest first.
constexpr const char* kLiveSaves = "FROM save_versions WHERE id = ?1 AND deleted_state = 0 ORDER BY version DESC";

// A kept row as the text it holds and as its JSON string literal.
enum Form { kText = 0, kLiteral = 1, kCompressedLiteral = 2 };

// `data` and `form` are column numbers of `row`. A fault in the stored bytes is turned into a
// StorageError, like any other failure of the database.
std::string LiteralOf(const SqliteStorage::Connection::Statement& row, int data, int form) {
    try {
        switch (row.Int(form)) {
            case kText: return JsonStringLiteral(row.Text(data));
            case kLiteral: return row.Text(data);
            default: return Decompress(row.Text(data));
        }
    } catch (const std::runtime_error& e) {
        throw StorageError(fmt::format("database: {}", e.what()));
    }
}
std::string TextOf(const SqliteStorage::Connection::Statement& row, int data, int form) {
    if (row.Int(form) == kText) return row.Text(data);
    try {
        return JsonStringText(LiteralOf(row, data, form));
    } catch (const std::runtime_error& e) {
        throw StorageError(fmt::format("database: {}", e.what()));
    }
}

// Takes the maximum over live and deleted saves alike, since they share the primary key (id,
// version): with live 3 and deleted 5 the next is 6. A player without rows starts at 1. The
// aggregate yields a row even then, so Step is not tested.
std::int64_t NextVersion(SqliteStorage::Connection& db, const std::string& id) {
    auto stmt = db.Prepare("SELECT COALESCE(MAX(version), 0) + 1 FROM save_versions WHERE id = ?1");
    stmt.Bind(1, id).Step();
    return stmt.Int(0);
}

// Adds the text of `size` bytes whose literal compresses to `packed` as the player's newest
// live save and keeps only the last `keep`.
std::int64_t AddVersion(SqliteStorage::Connection& db, const std::string& id, std::string_view packed,
                        std::size_t size, std::int64_t now, int keep) {
    std::int64_t version = NextVersion(db, id);
    db.Prepare("INSERT INTO save_versions(id, version, data, saved_at, form, size) VALUES (?1, ?2, ?3, ?4, 2, ?5)")
        .Bind(1, id)
        .Bind(2, version)
        .BindBlob(3, packed)
        .Bind(4, now)
        .Bind(5, static_cast<std::int64_t>(size))
        .Run();
    // The subquery finds the first version beyond the last `keep`: with keep 3 and live versions
    // 9, 8, 7 and 6, OFFSET 3 gives 6, and 6 and older go. With fewer rows it yields NULL, the
    // comparison is not true, and nothing is deleted.
    static const std::string prune = fmt::format(
        "DELETE FROM save_versions WHERE id = ?1 AND deleted_state = 0 AND version <= "
        "(SELECT version {} LIMIT 1 OFFSET ?2)",
        kLiveSaves);
    db.Prepare(prune.c_str()).Bind(1, id).Bind(2, std::int64_t{keep}).Run();
    return version;
}

}  // namespace

std::optional<std::string> SqliteStorage::LoadSave(const std::string& id) {
    return Read([&](Connection& db) {
        static const std::string sql = fmt::format("SELECT data, form {} LIMIT 1", kLiveSaves);
        std::optional<std::string> text;
        auto stmt = db.Prepare(sql.c_str());
        stmt.Bind(1, id);
        if (stmt.Step()) text = TextOf(stmt, 0, 1);
        return text;
    });
}

std::optional<std::string> SqliteStorage::LoadSaveLiteral(const std::string& id) {
    return Read([&](Connection& db) {
        std::optional<std::string> literal;
        static const std::string sql = fmt::format("SELECT data, form {} LIMIT 1", kLiveSaves);
        auto stmt = db.Prepare(sql.c_str());
        stmt.Bind(1, id);
        if (stmt.Step()) literal = LiteralOf(stmt, 0, 1);
        return literal;
    });
}

// The callback may run on another thread, when this save joins a group being committed there. The
// future waits for it and rethrows the group's error here.
void SqliteStorage::StoreSave(const std::string& id, std::string_view text, std::int64_t now) {
    std::promise<void> stored;
    StoreSaveAsync(id, text, now, [&](std::exception_ptr error) {
        error ? stored.set_exception(error) : stored.set_value();
    });
    stored.get_future().get();
}

// `done` gets a null pointer once the save is committed, else the error, on whichever thread
// commits the group. If compressing throws, nothing has been queued and `done` is not called.
void SqliteStorage::StoreSaveAsync(const std::string& id, std::string_view text, std::int64_t now, SaveDone done) {
    // Escaped and compressed here, by the uploads' own threads, in parallel.
    PendingSave save{id, Compress(JsonStringLiteral(text)), text.size(), now, std::move(done)};
    std::unique_lock lock(pendingMutex_);
    pending_.push_back(std::move(save));
    // Group commit: while one caller commits, the uploads that arrive only queue
    // up and return; that caller then commits all of them in its next group, so
    // one sync to the disk acknowledges them all and no other thread waits for it.
    if (committing_) return;
    committing_ = true;
    while (!pending_.empty()) {
        std::vector<PendingSave> batch;
        // The swap empties pending_, so uploads arriving during the commit form the next group.
        // Versions follow the queue: two saves of one player in a batch become, say, 4 and 5 in
        // order of arrival.
        batch.swap(pending_);
        lock.unlock();
        std::exception_ptr error;
        try {
            Write([&](Connection& db) {
                for (const PendingSave& next : batch)
                    AddVersion(db, next.id, next.packed, next.size, next.now, settings_.keepSaves);
            });
        } catch (...) {
            error = std::current_exception();  // nothing of the group was committed
        }
        // The lock is not held, so a callback may queue an upload with StoreSaveAsync; the next
        // turn of the loop takes it. It must not call StoreSave, which would wait for this very
        // thread.
        for (PendingSave& next : batch) {
            // Another caller's reply must not stop the groups behind it from being committed.
            try {
                next.done(error);
            } catch (...) {
            }
        }
        lock.lock();
    }
    // Cleared under the same lock that saw pending_ empty, so no upload can slip in between and be
    // left with nobody to commit it.
    committing_ = false;
}

UserInfo SqliteStorage::StartSession(const std::string& id, std::int64_t now, ServerDay today) {
    return Write([&](Connection& db) {
        UserInfo info = db.EnsureAccount(id, now, today);
        // A day counts once and a gap counts as one: after a start on day 20000, another that day
        // changes nothing and one on day 20003 adds 1. An earlier day, after the clock was set
        // back, is ignored.
        if (today.dayNumber > info.LastStartDay) {
            db.Prepare("UPDATE accounts SET last_start_day = ?2, accumulated_days = accumulated_days + 1"
                       " WHERE id = ?1")
                .Bind(1, id)
                .Bind(2, today.dayNumber)
                .Run();
            info = db.ReadAccount(id);
        }
        return info;
    });
}

UserInfo SqliteStorage::Account(const std::string& id, std::int64_t now, ServerDay today) {
    return Write([&](Connection& db) { return db.EnsureAccount(id, now, today); });
}

BalanceChange SqliteStorage::ChangeBalance(const std::string& id, std::int32_t delta, std::int64_t now,
                                           ServerDay today) {
    return Write([&](Connection& db) {
        BalanceChange change;
        change.info = db.EnsureAccount(id, now, today);
        // A balance of 50 with a delta of -80 gives -30 and is refused: `applied` is not set and
        // `info` holds the unchanged balance. An account created above is kept even then, because
        // returning commits.
        std::int64_t balance = std::int64_t{change.info.MagicBottle} + delta;
        if (!FitsBalance(balance)) return change;
        db.SetBalance(id, balance);
        change.info.MagicBottle = static_cast<std::int32_t>(balance);
        change.applied = true;
        return change;
    });
}

namespace {

bool HasLiveState(SqliteStorage::Connection& db, const std::string& id) {
    auto stmt = db.Prepare(
        "SELECT EXISTS(SELECT 1 FROM accounts WHERE id = ?1) OR EXISTS(SELECT 1 FROM save_versions WHERE id = ?1 AND"
        " deleted_state = 0) OR EXISTS(SELECT 1 FROM gift_redemptions WHERE id = ?1)");
    stmt.Bind(1, id).Step();
    return stmt.Int(0) != 0;
}

// Moves the player's live state into a new deleted state; nothing when there is none.
void PutAway(SqliteStorage::Connection& db, const std::string& id, std::int64_t now) {
    if (!HasLiveState(db, id)) return;
    static const std::string account = fmt::format(
        "INSERT INTO deleted_states(id, deleted_at, has_account, {0}) SELECT id, ?2, 1, {0} FROM accounts WHERE id = ?1",
        kAccountColumns);
    db.Prepare(account.c_str()).Bind(1, id).Bind(2, now).Run();
    // Uploads create no account, so a player may have saves alone. The state is then recorded with
    // has_account 0, which gives those saves a state to belong to.
    if (db.Changes() == 0)
        db.Prepare("INSERT INTO deleted_states(id, deleted_at, has_account) VALUES (?1, ?2, 0)").Bind(1, id).Bind(2, now).Run();
    // Read before the next INSERT can replace it. AUTOINCREMENT numbers start at 1 and are not
    // reused, so a state is never 0, the mark of a live save.
    std::int64_t state = sqlite3_last_insert_rowid(db.Handle());
    db.Prepare("INSERT INTO deleted_redemptions(state, code, redeemed_at) SELECT ?2, code, redeemed_at"
               " FROM gift_redemptions WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, state)
        .Run();
    db.Prepare("UPDATE save_versions SET deleted_state = ?2 WHERE id = ?1 AND deleted_state = 0")
        .Bind(1, id)
        .Bind(2, state)
        .Run();
    // Both kinds of row were copied above. The `used` count in gift_codes is not lowered, so a
    // cleared redemption still counts towards max_uses.
    db.Prepare("DELETE FROM accounts WHERE id = ?1").Bind(1, id).Run();
    db.Prepare("DELETE FROM gift_redemptions WHERE id = ?1").Bind(1, id).Run();
}

// Makes deleted state `state` the player's live state again (the live one must be put away first).
void BringBack(SqliteStorage::Connection& db, const std::string& id, std::int64_t state) {
    // Copies an account just when the state had one. These plain INSERTs fail on the primary key
    // while a live account or the same redemption is there, hence PutAway first.
    static const std::string account = fmt::format(
        "INSERT INTO accounts(id, {0}) SELECT id, {0} FROM deleted_states WHERE state = ?1 AND has_account",
        kAccountColumns);
    db.Prepare(account.c_str()).Bind(1, state).Run();
    db.Prepare("INSERT INTO gift_redemptions(code, id, redeemed_at) SELECT code, ?2, redeemed_at"
               " FROM deleted_redemptions WHERE state = ?1")
        .Bind(1, state)
        .Bind(2, id)
        .Run();
    db.Prepare("UPDATE save_versions SET deleted_state = 0 WHERE deleted_state = ?1").Bind(1, state).Run();
    db.Prepare("DELETE FROM deleted_redemptions WHERE state = ?1").Bind(1, state).Run();
    db.Prepare("DELETE FROM deleted_states WHERE state = ?1").Bind(1, state).Run();
}

// Removes states deleted at or before `cutoff` for good: with a grace of 2592000 s, one deleted at
// 1000000 goes once `now` reaches 3592000. Saves and redemptions are found through deleted_states,
// so its rows go last. The result is the count of that last DELETE: states, not saves.
int Purge(SqliteStorage::Connection& db, std::int64_t cutoff) {
    db.Prepare("DELETE FROM save_versions WHERE deleted_state IN (SELECT state FROM deleted_states WHERE deleted_at <= ?1)")
        .Bind(1, cutoff)
        .Run();
    db.Prepare("DELETE FROM deleted_redemptions WHERE state IN (SELECT state FROM deleted_states WHERE deleted_at <= ?1)")
        .Bind(1, cutoff)
        .Run();
    db.Prepare("DELETE FROM deleted_states WHERE deleted_at <= ?1").Bind(1, cutoff).Run();
    return static_cast<int>(db.Changes());
}

}  // namespace

void SqliteStorage::ClearPlayer(const std::string& id, std::int64_t now) {
    Write([&](Connection& db) {
        // Runs before PutAway, so even a grace of 0 spares the state put away now until the next
        // purge.
        Purge(db, now - settings_.deletedGraceSeconds);
        PutAway(db, id, now);
    });
}

int SqliteStorage::PurgeDeleted(std::int64_t now) {
    return Write([&](Connection& db) { return Purge(db, now - settings_.deletedGraceSeconds); });
}

PlayerHistory SqliteStorage::History(const std::string& id, std::int64_t now) {
    // The same boundary as in Purge: a state past its grace is left out even if no purge has
    // removed it yet.
    std::int64_t cutoff = now - settings_.deletedGraceSeconds;
    return Read([&](Connection& db) {
        PlayerHistory history;
        history.live = HasLiveState(db, id);
        auto saves = db.Prepare(
            "SELECT v.version, v.saved_at, COALESCE(v.size, LENGTH(v.data)), COALESCE(d.deleted_at, 0) FROM save_versions v"
            " LEFT JOIN deleted_states d ON d.state = v.deleted_state"
            " WHERE v.id = ?1 AND (v.deleted_state = 0 OR d.deleted_at > ?2) ORDER BY v.version DESC");
        saves.Bind(1, id).Bind(2, cutoff);
        while (saves.Step()) history.saves.push_back({saves.Int(0), saves.Int(1), saves.Int(2), saves.Int(3)});
        auto states = db.Prepare(
            "SELECT deleted_at FROM deleted_states WHERE id = ?1 AND deleted_at > ?2 ORDER BY state DESC");
        states.Bind(1, id).Bind(2, cutoff);
        while (states.Step()) history.deletions.push_back(states.Int(0));
        return history;
    });
}

RestoreResult SqliteStorage::Restore(const std::string& id, std::optional<std::int64_t> version, std::int64_t now) {
    return Write([&](Connection& db) {
        // Comes first, so a version whose grace is over is not found below. The early returns
        // still commit this purge.
        Purge(db, now - settings_.deletedGraceSeconds);
        RestoreResult result;
        std::int64_t state = 0;
        if (version) {
            auto stmt = db.Prepare("SELECT deleted_state FROM save_versions WHERE id = ?1 AND version = ?2");
            stmt.Bind(1, id).Bind(2, *version);
            if (!stmt.Step()) return result;  // NoSuchVersion
            state = stmt.Int(0);
        } else {
            auto stmt = db.Prepare("SELECT state FROM deleted_states WHERE id = ?1 ORDER BY state DESC LIMIT 1");
            stmt.Bind(1, id);
            if (!stmt.Step()) {
                result.outcome = RestoreOutcome::NothingDeleted;
                return result;
            }
            state = stmt.Int(0);
        }
        if (state != 0) {
            // The whole state is exchanged, account and redemptions included, and what was live
            // becomes a deleted state that can be restored in turn.
            PutAway(db, id, now);
            BringBack(db, id, state);
        }
        {
            static const std::string newest = fmt::format("SELECT version {} LIMIT 1", kLiveSaves);
            auto current = db.Prepare(newest.c_str());
            current.Bind(1, id);
            if (current.Step()) result.version = current.Int(0);
        }
        // Downloads return the newest live save, so the chosen one must become that. If 5, 6 and 7
        // come back, 6 was asked for and 9 is the highest number in use, 6 is copied as 10; asking
        // for 7 copies nothing.
        if (version && result.version != 0 && *version != result.version) {
            // A live version is copied as the newest.
            std::string packed;
            std::int64_t size = 0;
            {
                // The block resets this SELECT before AddVersion changes the table. Compressed
                // rows are copied as they are; older forms are compressed on the way.
                auto chosen = db.Prepare(
                    "SELECT data, form, COALESCE(size, LENGTH(data)) FROM save_versions WHERE id = ?1 AND version = ?2");
                chosen.Bind(1, id).Bind(2, *version).Step();
                packed = chosen.Int(1) == kCompressedLiteral ? chosen.Text(0) : Compress(LiteralOf(chosen, 0, 1));
                size = chosen.Int(2);
            }
            result.version = AddVersion(db, id, packed, static_cast<std::size_t>(size), now, settings_.keepSaves);
        }
        result.outcome = RestoreOutcome::Restored;
        return result;
    });
}

// The checks and the grant share one transaction, so simultaneous requests cannot both take the
// last use, nor can one player redeem a code twice.
GiftRedemption SqliteStorage::RedeemGift(const std::string& id, const std::string& code, std::int64_t now,
                                         ServerDay today) {
    return Write([&](Connection& db) {
        GiftRedemption result;
        {
            static const std::string sql = fmt::format("SELECT {} FROM gift_codes WHERE code = ?1", kGiftColumns);
            auto stmt = db.Prepare(sql.c_str());
            stmt.Bind(1, code);
            if (!stmt.Step()) return result;  // Unknown
            result.gift = GiftFromRow(stmt);
        }
        const GiftCode& gift = result.gift;
        {
            // Tested before expiry and limit, so a repeat is reported as a repeat even when the
            // code has since expired.
            auto stmt = db.Prepare("SELECT 1 FROM gift_redemptions WHERE code = ?1 AND id = ?2");
            stmt.Bind(1, code).Bind(2, id);
            if (stmt.Step()) {
                result.outcome = GiftOutcome::AlreadyRedeemed;
                return result;
            }
        }
        if (gift.expires && now >= *gift.expires) {
            result.outcome = GiftOutcome::Expired;
            return result;
        }
        // With a limit of 100, a count of 99 passes and becomes 100; the next player is refused.
        if (gift.maxUses && gift.used >= *gift.maxUses) {
            result.outcome = GiftOutcome::UsedUp;
            return result;
        }
        // Called this late so that the refusals above create no account. WouldOverflow below can
        // leave a new one, since returning commits.
        result.info = db.EnsureAccount(id, now, today);
        // A Coin gift changes no balance here: it is recorded as redeemed and handed back in the
        // result.
        if (gift.type == GiftType::MagicBottle) {
            std::int64_t balance = std::int64_t{result.info.MagicBottle} + gift.amount;
            if (!FitsBalance(balance)) {
                result.outcome = GiftOutcome::WouldOverflow;
                return result;
            }
            db.SetBalance(id, balance);
            result.info.MagicBottle = static_cast<std::int32_t>(balance);
        }
        db.Prepare("INSERT INTO gift_redemptions(code, id, redeemed_at) VALUES (?1, ?2, ?3)")
            .Bind(1, code)
            .Bind(2, id)
            .Bind(3, now)
            .Run();
        db.Prepare("UPDATE gift_codes SET used = used + 1 WHERE code = ?1").Bind(1, code).Run();
        result.gift.used += 1;
        result.outcome = GiftOutcome::Granted;
        return result;
    });
}

// An existing code gives false and stays untouched, and no other writer can add it between the
// test and the INSERT. `gift.used` is ignored, as a new code starts at 0. An amount below 1 fails
// the table's CHECK and throws.
bool SqliteStorage::AddGift(const GiftCode& gift) {
    return Write([&](Connection& db) {
        {
            auto stmt = db.Prepare("SELECT 1 FROM gift_codes WHERE code = ?1");
            stmt.Bind(1, gift.code);
            if (stmt.Step()) return false;
        }
        db.Prepare("INSERT INTO gift_codes(code, type, amount, expires, max_uses, used) VALUES (?1, ?2, ?3, ?4, ?5, 0)")
            .Bind(1, gift.code)
            .Bind(2, GiftCodes::TypeName(gift.type))
            .Bind(3, gift.amount)
            .Bind(4, gift.expires)
            .Bind(5, gift.maxUses)
            .Run();
        return true;
    });
}

std::vector<GiftCode> SqliteStorage::Gifts() {
    // Does by hand what Read does. The inner block resets the statement before the reader goes
    // back, since another thread may take it at once.
    auto reader = TakeReader();
    std::vector<GiftCode> gifts;
    {
        static const std::string sql = fmt::format("SELECT {} FROM gift_codes ORDER BY code", kGiftColumns);
        auto stmt = reader->Prepare(sql.c_str());
        while (stmt.Step()) gifts.push_back(GiftFromRow(stmt));
    }
    ReturnReader(std::move(reader));
    return gifts;
}

void SqliteStorage::Backup(const std::string& path) {
    // Written beside the target and renamed at the end, so an earlier backup stays whole until the
    // new one is complete. A leftover from an interrupted run is removed first, as O_EXCL would
    // refuse it.
    std::string temporary = path + ".partial";
    std::remove(temporary.c_str());
    // Created owner-only before SQLite opens it: the copy holds every player's data.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) throw StorageError(fmt::format("cannot create {}", temporary));
    ::close(fd);
    auto fail = [&](const std::string& message) {
        std::remove(temporary.c_str());
        throw StorageError(fmt::format("backup to {}: {}", path, message));
    };
    {
        Connection source(path_);
        sqlite3* target = nullptr;
        if (sqlite3_open_v2(temporary.c_str(), &target, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            std::string message = target ? sqlite3_errmsg(target) : "out of memory";
            sqlite3_close(target);
            fail(message);
        }
        // One step copies every page inside one read transaction: a consistent snapshot, and
        // in WAL mode the server's writers go on meanwhile.
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source.Handle(), "main");
        int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(target);
        sqlite3_backup_finish(backup);
        // Copied before the close, because the text belongs to the connection.
        std::string message = sqlite3_errmsg(target);
        // The copied header still says WAL; switching to DELETE leaves a single file that needs no
        // -wal beside it. This call ends with SQLITE_OK where the copy ended with SQLITE_DONE.
        if (rc == SQLITE_DONE) rc = sqlite3_exec(target, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(target);
        if (rc != SQLITE_OK && rc != SQLITE_DONE) fail(message);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) fail("cannot replace the file");
}

}  // namespace wf::server
