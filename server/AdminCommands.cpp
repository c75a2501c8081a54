/*
 * Runs the server program's command line and turns the outcome into an exit code. Run() finds the
 * command, parses the arguments against that command's option set and hands them to one function
 * per command. These functions read the configuration or database they need and print a result, or
 * throw: a UsageError ends with the usage text and kUsageError, another standard exception with
 * its message and 1. `serve` blocks until a stop signal arrives, while the other commands do their
 * work and return.
 */
#include "server/AdminCommands.h"

#include <signal.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <stdexcept>

#include "server/GameSettings.h"
#include "server/GiftCodes.h"
#include "server/ServerConfig.h"
#include "server/SqliteStorage.h"
#include "server/TextChecks.h"
#include "server/WebServer.h"
#include "wire/SettingsKeys.h"

namespace wf::server {

namespace {

// A fault in how the command was called.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Words and "--name value" (or "--name=value") options, checked against what a command accepts.
struct Arguments {
    // The command itself is words[0], so the word counts that the commands check include it.
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    Arguments(const std::vector<std::string>& args, const std::set<std::string>& known) {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (arg.rfind("--", 0) != 0) {
                words.push_back(arg);
                continue;
            }
            std::string name = arg.substr(2), value;
            // Split at the first '=' only: `--type=a=b` gives the name `type` and the value `a=b`.
            // The value is copied out before the name is cut short, as it is taken from the same
            // string.
            if (auto eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name.resize(eq);
            } else if (i + 1 < args.size()) {
                // The next argument is the value even when it begins with dashes. Advancing `i`
                // keeps the loop from reading it a second time as a word.
                value = args[++i];
            } else {
                throw UsageError(fmt::format("option --{} needs a value", name));
            }
            // Checked after the value is read, so an unknown option at the very end of the line is
            // reported as lacking a value.
            if (!known.count(name)) throw UsageError(fmt::format("unknown option --{}", name));
            if (options.count(name)) throw UsageError(fmt::format("option --{} is given twice", name));
            options[name] = value;
        }
    }

    bool Has(const std::string& name) const { return options.count(name) != 0; }
    std::string Get(const std::string& name, const std::string& fallback = "") const {
        auto found = options.find(name);
        return found == options.end() ? fallback : found->second;
    }
    // Both limits are allowed values. Callers test Has() first or treat the option as required,
    // and the ranges they pass let them narrow the result: a port from 1 to 65535 fits an int.
    std::int64_t Number(const std::string& name, std::int64_t low, std::int64_t high) const {
        auto value = TextChecks::ParseInteger(Get(name));
        if (!value || *value < low || *value > high)
            throw UsageError(fmt::format("--{} must be a whole number from {} to {}", name, low, high));
        return *value;
    }
    std::string ConfigPath() const { return Has("config") ? Get("config") : ServerConfig::DefaultConfigPath(); }
};

// Turns a missing configuration into an error. Init() calls Load() itself instead, because it can
// write a new one.
ServerConfig LoadConfig(const std::string& path) {
    ServerConfig config;
    if (!config.Load(path))
        throw std::runtime_error(fmt::format("no configuration at {}; run `wrenfell-server init` first", path));
    return config;
}

// With --db the configuration is not read at all, so the gift commands work on a named database
// even where no configuration exists.
std::string DatabaseFor(const Arguments& a) {
    if (a.Has("db")) return a.Get("db");
    std::string path = a.ConfigPath();
    return LoadConfig(path).DatabasePath(path);
}

// The database with what the configuration says to keep (the defaults when only --db names it).
std::unique_ptr<SqliteStorage> OpenStorage(const Arguments& a) {
    ServerConfig config;
    std::string path = a.ConfigPath();
    // Given both options, --db names the file and the configuration still supplies the storage
    // settings. A configuration that was named must therefore exist, even though its database path
    // goes unused.
    if (!a.Has("db") || a.Has("config")) config = LoadConfig(path);
    return std::make_unique<SqliteStorage>(a.Has("db") ? a.Get("db") : config.DatabasePath(path), config.storage);
}

// The version record as the config file holds it now; re-read when the file changes,
// so `version set` takes effect without a restart.
class VersionWatch {
public:
    VersionWatch(std::string path, VersionRecord first, LogSink log)
        : path_(std::move(path)), record_(std::move(first)), log_(std::move(log)), stamp_(Stamp()) {}

    VersionRecord Current() {
        // The server asks for the record through a callback, so the lock keeps the stamp and the
        // record in step when several threads ask at once. The record is returned as a copy, which
        // the caller can use after the lock is gone.
        std::lock_guard lock(mutex_);
        auto stamp = Stamp();
        if (stamp != stamp_) {
            // Stored before the file is read, so a file that cannot be loaded is logged once for
            // each change and not at every call. The old record stays in use until the file
            // changes again.
            stamp_ = stamp;
            try {
                record_ = LoadConfig(path_).version;
            } catch (const std::exception& e) {
                log_(fmt::format("keeping the old version record: {}", e.what()));
            }
        }
        return record_;
    }

private:
    std::pair<std::int64_t, std::int64_t> Stamp() const {
        struct stat st {};
        // A file that cannot be examined gives {0, 0}. Deleting the configuration thus counts as a
        // change, the load fails, and the old record is kept.
        if (::stat(path_.c_str(), &st) != 0) return {0, 0};
        return {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    }

    std::mutex mutex_;
    std::string path_;
    VersionRecord record_;
    LogSink log_;
    // Must stay declared after `path_`: members are initialised in declaration order, and the
    // constructor fills this one through Stamp(), which reads the path.
    std::pair<std::int64_t, std::int64_t> stamp_;
};

int Serve(const Arguments& a, std::ostream& err) {
    std::string configPath = a.ConfigPath();
    ServerConfig config = LoadConfig(configPath);
    // --port, --bind and --db hold for this run only; nothing is written back to the
    // configuration.
    int port = a.Has("port") ? static_cast<int>(a.Number("port", 1, 65535)) : config.port;
    std::string bind = a.Get("bind", config.bind);
    std::string database = a.Has("db") ? a.Get("db") : config.DatabasePath(configPath);

    std::mutex logMutex;
    // The mutex keeps lines from different threads whole, and endl flushes each one so it is
    // visible at once.
    LogSink log = [&](std::string_view line) {
        std::lock_guard lock(logMutex);
        err << "wrenfell-server: " << line << std::endl;
    };
    auto clock = ServerClock::System();
    SqliteStorage storage(database, config.storage);
    VersionWatch version(configPath, config.version, log);
    // Declared after the storage, the clock and the version watch, so it is destroyed before them;
    // its callback refers to `version`. Only the version record follows later edits of the file,
    // while pieces and limits stay as they were at the start.
    WebServer server(storage, Signature(config.pieces), *clock, [&] { return version.Current(); }, log,
                     config.limits);
    // Binding comes before Start() so that a port in use ends the command with an error before a
    // request is served.
    if (server.Bind(bind, port) < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", bind, port));

    // Signals are taken by this thread only, so stopping happens outside any signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to come before Start(): a new thread inherits the signal mask of the thread that creates
    // it. A thread made with SIGTERM unblocked could receive it, and the default action would end
    // the process without the orderly stop below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    server.Start();
    log(fmt::format("serving on {}:{} with database {}", bind, port, database));
    if (bind != "127.0.0.1" && bind != "localhost" && bind != "::1")
        log("note: plain HTTP on an address other hosts can reach");
    int signal = 0;
    // Sleeps here for the whole life of the server. SIGINT and SIGTERM lead to the same stop, so
    // the number received is not looked at.
    sigwait(&stopSignals, &signal);
    log("stopping: finishing the requests in flight");
    server.Stop();
    log("stopped");
    return 0;
}

int Init(const Arguments& a, std::ostream& out, std::ostream& err) {
    std::string configPath = a.ConfigPath();
    std::string settingsPath = a.Has("game-settings") ? a.Get("game-settings") : ServerConfig::DefaultSettingsPath();
    ServerConfig config;
    // From here on `existed` means that the file already holds what `config` holds. A new
    // configuration, or a port that differs, clears it and causes a save: with 8080 in the file,
    // `--port 9000` writes it and `--port 8080` does not.
    bool existed = config.Load(configPath);
    if (!existed) config = ServerConfig::Generate();
    if (a.Has("port")) {
        int port = static_cast<int>(a.Number("port", 1, 65535));
        if (port != config.port) existed = false;  // to be saved
        config.port = port;
    }
    if (!existed) {
        config.Save(configPath);
        out << "configuration written: " << configPath << "\n";
    }
    // The pieces must always match the server's; the address is the user's once it is there,
    // unless --port asks for the server's own.
    GameSettings::Values pieces = {{wire::kSignPieceSettings[0], config.pieces[0]},
                                   {wire::kSignPieceSettings[1], config.pieces[1]},
                                   {wire::kSignPieceSettings[2], config.pieces[2]},
                                   {wire::kCommunityUrlSetting, config.communityUrl}};
    GameSettings::Values address = {
        {wire::kSchemeSetting, "http"}, {wire::kHostSetting, "127.0.0.1"}, {wire::kPortSetting, std::to_string(config.port)}};
    // With --port the three address entries join the four that are always set, and the list of
    // defaults is passed empty. Without it they go in as defaults only, so an address the user has
    // changed survives.
    if (a.Has("port")) pieces.insert(pieces.begin(), address.begin(), address.end());
    auto merged = GameSettings::Merge(settingsPath, pieces, a.Has("port") ? GameSettings::Values{} : address);
    if (!merged.setAside.empty())
        err << "wrenfell-server: " << merged.problem << "; moved to " << merged.setAside
            << "; writing fresh settings\n";
    out << "game settings updated: " << settingsPath << " (port " << config.port << ")\n";
    // Without --port the game's own port was left alone and may differ from the server's. That can
    // be intended, so it is a note and not an error.
    if (merged.port != std::to_string(config.port))
        err << "wrenfell-server: note: the game's ServerPort is " << merged.port << ", the server's port is "
            << config.port << "; `wrenfell-server init --port N` sets both\n";
    return 0;
}

int GiftAdd(const Arguments& a, std::ostream& out) {
    if (a.words.size() != 3) throw UsageError("gift add takes one CODE");
    GiftCode gift;
    gift.code = a.words[2];
    if (!TextChecks::IsGiftCode(gift.code))
        throw UsageError("a gift code is 1 to 64 printable characters without spaces");
    // The type is settled before the amount, because the amount's upper limit depends on it:
    // 2147483647 for MagicBottle, the 64-bit maximum for Coin.
    auto type = GiftCodes::ParseType(a.Get("type"));
    if (!type) throw UsageError("--type must be Coin or MagicBottle");
    gift.type = *type;
    if (!a.Has("amount")) throw UsageError("--amount is required");
    gift.amount = a.Number("amount", 1,
                           gift.type == GiftType::MagicBottle ? std::numeric_limits<std::int32_t>::max()
                                                              : std::numeric_limits<std::int64_t>::max());
    auto clock = ServerClock::System();
    if (a.Has("expires")) {
        gift.expires = GiftCodes::ParseExpiry(a.Get("expires"), *clock);
        if (!gift.expires) throw UsageError("--expires must be YYYY-MM-DD or YYYY-MM-DDTHH:MM[:SS]");
    }
    if (a.Has("uses")) gift.maxUses = a.Number("uses", 1, std::numeric_limits<std::int64_t>::max());
    // Opened only after the arguments have passed their checks, so a mistyped command leaves the
    // database untouched.
    SqliteStorage storage(DatabaseFor(a));
    // An existing code is refused and not overwritten, so its amount, expiry and use count stay as
    // they are.
    if (!storage.AddGift(gift)) throw std::runtime_error(fmt::format("gift code {} exists already", gift.code));
    out << "added gift code " << gift.code << ": " << GiftCodes::TypeName(gift.type) << " " << gift.amount;
    if (gift.expires) out << ", redeemable until " << GiftCodes::FormatTime(*gift.expires, *clock);
    if (gift.maxUses) out << ", " << *gift.maxUses << " uses";
    out << "\n";
    return 0;
}

int GiftList(const Arguments& a, std::ostream& out) {
    if (a.words.size() != 2) throw UsageError("gift list takes no words");
    SqliteStorage storage(DatabaseFor(a));
    auto clock = ServerClock::System();
    // Read once, so that every row is judged at the same moment.
    std::int64_t now = clock->Now();
    out << fmt::format("{:<24} {:<12} {:>12} {:<20} {:<12} {}\n", "CODE", "TYPE", "AMOUNT", "UNTIL", "USED", "STATE");
    for (const GiftCode& gift : storage.Gifts()) {
        // The same tests a redemption makes, so the list says what a player would be told.
        bool expired = gift.expires && now >= *gift.expires;
        // A missing limit means the code cannot be used up. With a limit of 10 it is used up at
        // the tenth use, and the USED column shows "10/10"; without a limit the column shows the
        // bare count.
        bool usedUp = gift.maxUses && gift.used >= *gift.maxUses;
        const char* state = expired && usedUp ? "expired, used up" : expired ? "expired" : usedUp ? "used up" : "open";
        out << fmt::format("{:<24} {:<12} {:>12} {:<20} {:<12} {}\n", gift.code, GiftCodes::TypeName(gift.type),
                           gift.amount, gift.expires ? GiftCodes::FormatTime(*gift.expires, *clock) : "-",
                           fmt::format("{}{}", gift.used, gift.maxUses ? fmt::format("/{}", *gift.maxUses) : ""),
                           state);
    }
    return 0;
}

// Gives the ID for `history` and `restore`, whose words are the command and the ID. `command`
// serves only for the error text.
std::string PlayerArgument(const Arguments& a, const char* command) {
    if (a.words.size() != 2) throw UsageError(fmt::format("{} takes one player ID", command));
    if (!TextChecks::IsPlayerId(a.words[1])) throw UsageError("a player ID is 1 to 128 of A-Z a-z 0-9 _ + = -");
    return a.words[1];
}

int History(const Arguments& a, std::ostream& out) {
    std::string id = PlayerArgument(a, "history");
    // OpenStorage() and not just the database path, because the "kept until" times below are
    // worked out from the configured grace period.
    auto storage = OpenStorage(a);
    auto clock = ServerClock::System();
    PlayerHistory history = storage->History(id, clock->Now());
    out << "player " << id << (history.live ? "" : " (no live state)") << "\n";
    out << fmt::format("{:<8} {:<20} {:>9}  {}\n", "VERSION", "SAVED", "BYTES", "STATE");
    // At most one row is "current": the first save that is not deleted, and only when the player
    // has a live state. The rows after it read "kept". This relies on the storage listing the live
    // save ahead of the other undeleted ones.
    bool current = history.live;
    for (const SaveVersion& save : history.saves) {
        std::string state = save.deletedAt ? "deleted " + GiftCodes::FormatTime(save.deletedAt, *clock)
                                           : (current ? "current" : "kept");
        // Deleted rows do not use up the label, so it passes over them to the first undeleted one.
        if (!save.deletedAt) current = false;
        out << fmt::format("{:<8} {:<20} {:>9}  {}\n", save.version, GiftCodes::FormatTime(save.savedAt, *clock),
                           save.size, state);
    }
    for (std::int64_t at : history.deletions)
        out << "deleted state of " << GiftCodes::FormatTime(at, *clock) << ", kept until "
            << GiftCodes::FormatTime(at + storage->Settings().deletedGraceSeconds, *clock) << "\n";
    return 0;
}

int Restore(const Arguments& a, std::ostream& out) {
    std::string id = PlayerArgument(a, "restore");
    // Left empty unless --version is given, which asks the storage for the newest deleted state
    // instead of a numbered save.
    std::optional<std::int64_t> version;
    if (a.Has("version")) version = a.Number("version", 1, std::numeric_limits<std::int64_t>::max());
    auto storage = OpenStorage(a);
    RestoreResult result = storage->Restore(id, version, ServerClock::System()->Now());
    // The message dereferences `version`, so the storage may give this outcome only when a version
    // was asked for.
    if (result.outcome == RestoreOutcome::NoSuchVersion)
        throw std::runtime_error(fmt::format("player {} has no save version {} (see `history`)", id, *version));
    if (result.outcome == RestoreOutcome::NothingDeleted)
        throw std::runtime_error(fmt::format("player {} has no deleted state to restore", id));
    out << "restored player " << id;
    // A version of 0 means there is no save number to report.
    if (result.version) out << ": save version " << result.version << " is current";
    out << "\n";
    return 0;
}

int Backup(const Arguments& a, std::ostream& out) {
    if (a.words.size() != 2) throw UsageError("backup takes one FILE");
    // The storage is a temporary that is destroyed at the end of this statement, before success is
    // printed. A failure that throws skips the message.
    OpenStorage(a)->Backup(a.words[1]);
    out << "backup written: " << a.words[1] << "\n";
    return 0;
}

int Version(const Arguments& a, std::ostream& out) {
    if (a.words.size() != 2 || (a.words[1] != "set" && a.words[1] != "show"))
        throw UsageError("version takes set or show");
    std::string path = a.ConfigPath();
    ServerConfig config = LoadConfig(path);
    if (a.words[1] == "set") {
        VersionRecord& r = config.version;
        // Options that are not given leave their fields as loaded, so `version set --flag 2`
        // changes one field and keeps the rest.
        auto flag = [&](const char* name, std::int32_t& field) {
            if (a.Has(name)) field = static_cast<std::int32_t>(a.Number(name, 0, 1000));
        };
        auto text = [&](const char* name, std::string& field, bool dotted) {
            if (!a.Has(name)) return;
            // The field is written before it is checked, but only in the copy in memory: a bad
            // version throws before Save(), so the file keeps its old content.
            field = a.Get(name);
            if (dotted && !VersionRecord::IsDottedVersion(field))
                throw UsageError(fmt::format("--{} must be numbers joined by dots, such as 1.2.3", name));
        };
        flag("flag", r.FlagAndroid);
        text("version", r.VersionAndroid, true);
        text("anti-version", r.VersionAntiAndroid, true);
        text("url", r.UrlAndroid, false);
        flag("ios-flag", r.FlagIos);
        text("ios-version", r.VersionIos, true);
        text("ios-anti-version", r.VersionAntiIos, true);
        text("ios-url", r.UrlIos, false);
        text("sign-in-url", r.SignInUrl, false);
        if (a.Has("community-url")) config.communityUrl = a.Get("community-url");
        // A running server notices the new file time and takes over the version record at its next
        // request for it.
        config.Save(path);
    }
    out << config.version.ToJson() << "\n";
    return 0;
}

}  // namespace

// Printed to `out` when help is asked for and to `err` after a usage error. A new option needs a
// line here and an entry in the option table in Run().
const char* AdminCommands::Usage() {
    return R"(usage:
  wrenfell-server serve [--config FILE] [--port N] [--db PATH] [--bind ADDR]
  wrenfell-server init [--config FILE] [--game-settings FILE] [--port N]
  wrenfell-server gift add CODE --type Coin|MagicBottle --amount N [--expires DATE] [--uses N]
                           [--config FILE] [--db PATH]
  wrenfell-server gift list [--config FILE] [--db PATH]
  wrenfell-server version set [--flag N] [--version V] [--anti-version V] [--url URL]
                              [--ios-flag N] [--ios-version V] [--ios-anti-version V] [--ios-url URL]
                              [--sign-in-url URL] [--community-url URL] [--config FILE]
  wrenfell-server version show [--config FILE]
  wrenfell-server history ID [--config FILE] [--db PATH]
  wrenfell-server restore ID [--version K] [--config FILE] [--db PATH]
  wrenfell-server backup FILE [--config FILE] [--db PATH]
DATE is YYYY-MM-DD (redeemable through that day) or YYYY-MM-DDTHH:MM[:SS], server time.
restore without --version brings back the player's newest deleted state.
The configuration defaults to $XDG_CONFIG_HOME/wrenfell/server.json (or ~/.config/wrenfell/server.json).
)";
}

int AdminCommands::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The options each command accepts; the keys also decide which commands exist. Subcommands
    // share one set, so `gift list` gets through parsing with --amount, which it does not read.
    static const std::map<std::string, std::set<std::string>> kOptions = {
        {"serve", {"config", "port", "db", "bind"}},
        {"init", {"config", "game-settings", "port"}},
        {"gift", {"config", "db", "type", "amount", "expires", "uses"}},
        {"history", {"config", "db"}},
        {"restore", {"config", "db", "version"}},
        {"backup", {"config", "db"}},
        {"version",
         {"config", "flag", "version", "anti-version", "url", "ios-flag", "ios-version", "ios-anti-version",
          "ios-url", "sign-in-url", "community-url"}},
    };
    try {
        // The command has to be known before the arguments are parsed, because it selects the set
        // of options they are checked against.
        std::string command;
        for (const auto& arg : args)
            if (arg.rfind("--", 0) != 0) {
                command = arg;
                break;
            }
        // Help counts only as the sole argument, and it goes to `out` with exit code 0 because it
        // was asked for.
        if (args.size() == 1 && (args[0] == "help" || args[0] == "--help" || args[0] == "-h")) {
            out << Usage();
            return 0;
        }
        auto known = kOptions.find(command);
        if (known == kOptions.end())
            throw UsageError(command.empty() ? "no command given" : fmt::format("unknown command {}", command));
        Arguments a(args, known->second);
        if (a.words.front() != command) throw UsageError("the command comes first");
        if (command == "serve" || command == "init") {
            if (a.words.size() != 1) throw UsageError(fmt::format("{} takes only options", command));
            return command == "serve" ? Serve(a, err) : Init(a, out, err);
        }
        if (command == "gift") {
            if (a.words.size() >= 2 && a.words[1] == "add") return GiftAdd(a, out);
            if (a.words.size() >= 2 && a.words[1] == "list") return GiftList(a, out);
            throw UsageError("gift takes add or list");
        }
        if (command == "history") return History(a, out);
        if (command == "restore") return Restore(a, out);
        if (command == "backup") return Backup(a, out);
        // Only `version` is left here, as the table lookup has turned away unknown names. A
        // command added to the table needs its own branch above, or it would end up in this call.
        return Version(a, out);
    } catch (const UsageError& e) {
        // This handler has to stand before the general one: UsageError is a std::exception as
        // well, and the first matching handler is taken.
        err << "wrenfell-server: " << e.what() << "\n" << Usage();
        return kUsageError;
    } catch (const std::exception& e) {
        err << "wrenfell-server: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace wf::server
