#include "server/SqliteStorage.h"

#include "server/GiftCodes.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/format.h>

#include <limits>
#include <map>

namespace wf::server {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS saves(
    id TEXT PRIMARY KEY,
    data BLOB NOT NULL,
    saved_at INTEGER NOT NULL);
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

    explicit Connection(const std::string& path) {
        // The database holds every player's state: a new one is private to its owner, and SQLite
        // gives its -wal and -shm files the database's own mode.
        if (path != ":memory:" && path.rfind("file:", 0) != 0)
            if (int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
        int rc = sqlite3_open_v2(path.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StorageError(fmt::format("cannot open database {}: {}", path, message));
        }
        sqlite3_busy_timeout(db_, 5000);
        try {
            // NORMAL in WAL mode: a crash of the process loses nothing, a power cut at most the last commits.
            Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
        } catch (...) {
            sqlite3_close(db_);
            throw;
        }
    }
    ~Connection() {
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
        auto found = statements_.find(sql);
        if (found == statements_.end()) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
                throw StorageError(fmt::format("database: {}", sqlite3_errmsg(db_)));
            found = statements_.emplace(sql, stmt).first;
        }
        return Statement(found->second);
    }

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

    void SetBalance(const std::string& id, std::int64_t balance) {
        Prepare("UPDATE accounts SET magic_bottle = ?2 WHERE id = ?1").Bind(1, id).Bind(2, balance).Run();
    }

private:
    sqlite3* db_ = nullptr;
    std::map<const char*, sqlite3_stmt*> statements_;
};

namespace {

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

SqliteStorage::SqliteStorage(const std::string& path) : path_(path) {
    writer_ = std::make_unique<Connection>(path);
    writer_->Exec(kSchema);
}

SqliteStorage::~SqliteStorage() = default;

template <class Work>
auto SqliteStorage::Write(Work&& work) {
    std::lock_guard lock(writeMutex_);
    writer_->Exec("BEGIN IMMEDIATE");
    try {
        if constexpr (std::is_void_v<decltype(work(*writer_))>) {
            work(*writer_);
            writer_->Exec("COMMIT");
        } else {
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

std::optional<std::string> SqliteStorage::LoadSave(const std::string& id) {
    auto reader = TakeReader();
    std::optional<std::string> text;
    {
        auto stmt = reader->Prepare("SELECT data FROM saves WHERE id = ?1");
        stmt.Bind(1, id);
        if (stmt.Step()) text = stmt.Text(0);
    }
    ReturnReader(std::move(reader));
    return text;
}

void SqliteStorage::StoreSave(const std::string& id, std::string_view text, std::int64_t now) {
    Write([&](Connection& db) {
        db.Prepare("INSERT INTO saves(id, data, saved_at) VALUES (?1, ?2, ?3)"
                   " ON CONFLICT(id) DO UPDATE SET data = excluded.data, saved_at = excluded.saved_at")
            .Bind(1, id)
            .BindBlob(2, text)
            .Bind(3, now)
            .Run();
    });
}

UserInfo SqliteStorage::StartSession(const std::string& id, std::int64_t now, ServerDay today) {
    return Write([&](Connection& db) {
        UserInfo info = db.EnsureAccount(id, now, today);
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
        std::int64_t balance = std::int64_t{change.info.MagicBottle} + delta;
        if (!FitsBalance(balance)) return change;
        db.SetBalance(id, balance);
        change.info.MagicBottle = static_cast<std::int32_t>(balance);
        change.applied = true;
        return change;
    });
}

void SqliteStorage::ClearPlayer(const std::string& id) {
    Write([&](Connection& db) {
        db.Prepare("DELETE FROM saves WHERE id = ?1").Bind(1, id).Run();
        db.Prepare("DELETE FROM accounts WHERE id = ?1").Bind(1, id).Run();
        db.Prepare("DELETE FROM gift_redemptions WHERE id = ?1").Bind(1, id).Run();
    });
}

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
        if (gift.maxUses && gift.used >= *gift.maxUses) {
            result.outcome = GiftOutcome::UsedUp;
            return result;
        }
        result.info = db.EnsureAccount(id, now, today);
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

}  // namespace wf::server
