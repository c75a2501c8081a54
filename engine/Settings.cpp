/*
 * Loads a flat JSON object into an ordered map and answers lookups from memory. Numbers go through
 * the string store: SetInt and SetFloat format text for SetString, and the number getters parse it
 * back. A setter changes the map first and then calls Save, which rewrites the entire file, so a
 * failed write leaves the new value in memory. Load has no caller to report to; SetAside logs a
 * bad file and tries to move it out of the way of the next Save.
 */
#include "engine/Settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/Log.h"

namespace wf {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

// Reads the whole file. Returns false with `error` set when it exists but
// cannot be read; a missing file reads as `missing` = true.
bool ReadWholeFile(const fs::path& path, std::string& out, bool& missing, std::string& error) {
    missing = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is a plain file, so the settings file cannot
        // exist either. Neither case is an error, as on a first run.
        if (errno == ENOENT || errno == ENOTDIR) {
            missing = true;
            return true;
        }
        error = ErrnoText(errno);
        return false;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The text is taken before close, which may overwrite errno.
            error = ErrnoText(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from `done` until the whole text
    // is out.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The whole text must be the number; locale-free on purpose.
template <typename T>
T ParseWhole(const std::string* text, T fallback) {
    if (!text) return fallback;
    T value{};
    // from_chars skips no spaces and takes no leading '+', so "42" gives 42 while " 42", "+42" and
    // "42x" give the fallback. Read as an int, "3.7" stops at the dot and falls back too; a number
    // too large for T does so through `ec`.
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    return ec == std::errc() && end == text->data() + text->size() ? value : fallback;
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Reached when HOME is unset or empty; the user database may still know the folder. The last
    // resort is the working directory.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

Settings& Settings::Shared() {
    static Settings shared(DefaultPath());
    return shared;
}

fs::path Settings::DefaultPath() {
    fs::path base;
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else {
        base = fs::path(HomeFolder()) / ".config";
    }
    return base / "wrenfell" / "settings.json";
}

Settings::Settings(fs::path file) { Open(std::move(file)); }

void Settings::Open(fs::path file) {
    path_ = std::move(file);
    // Load only adds entries, so the old file's values must go first. They need no saving here,
    // because each setter has already called Save.
    values_.clear();
    Load();
}

void Settings::Load() {
    std::string text, error;
    bool missing = false;
    if (!ReadWholeFile(path_, text, missing, error)) {
        SetAside("cannot be read (" + error + ")");
        return;
    }
    if (missing) return;

    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError()) {
        SetAside(std::string("is not valid JSON (") + rapidjson::GetParseError_En(doc.GetParseError()) +
                 " at offset " + std::to_string(doc.GetErrorOffset()) + ")");
        return;
    }
    if (!doc.IsObject()) {
        SetAside("does not hold a JSON object");
        return;
    }
    for (const auto& member : doc.GetObject()) {
        // Lengths are passed explicitly here and in Save, so a key or value with an embedded null
        // character is not cut short.
        std::string key(member.name.GetString(), member.name.GetStringLength());
        if (!member.value.IsString()) {
            Log::Error("Settings file " + path_.string() + ": the value of \"" + key +
                       "\" is not a string; it is ignored");
            continue;
        }
        values_.Insert(key, std::string(member.value.GetString(), member.value.GetStringLength()));
    }
}

void Settings::SetAside(std::string_view problem) {
    fs::path aside = path_;
    aside += ".corrupt";
    // Never overwrite an earlier corrupt file: each one may be all that is left of someone's settings.
    for (int i = 1; fs::exists(aside) || fs::is_symlink(aside); ++i) {
        aside = path_;
        aside += ".corrupt." + std::to_string(i);
    }
    std::string message = "Settings file " + path_.string() + " " + std::string(problem);
    std::error_code ec;
    // The error_code overload turns a failed move into part of the message instead of an
    // exception, so loading still ends with an empty store.
    fs::rename(path_, aside, ec);
    if (ec) {
        message += "; it could not be moved aside (" + ec.message() + ")";
    } else {
        message += "; moved to " + aside.string();
    }
    Log::Error(message + "; starting with empty settings");
}

std::string Settings::GetString(const std::string& key, std::string_view fallback) const {
    const std::string* value = values_.Find(key);
    return value ? *value : std::string(fallback);
}

void Settings::SetString(const std::string& key, std::string value) {
    const std::string* old = values_.Find(key);
    // An unchanged value costs no file write and no fsync.
    if (old && *old == value) return;
    values_.Insert(key, std::move(value));
    Save();
}

int Settings::GetInt(const std::string& key, int fallback) const {
    return ParseWhole(values_.Find(key), fallback);
}

void Settings::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

float Settings::GetFloat(const std::string& key, float fallback) const {
    return ParseWhole(values_.Find(key), fallback);
}

void Settings::SetFloat(const std::string& key, float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);  // shortest text that reads back exactly
    SetString(key, ec == std::errc() ? std::string(buffer, end) : std::string("0"));
}

void Settings::DeleteKey(const std::string& key) {
    // Erasing a key that was not there leaves the file untouched.
    if (values_.Erase(key)) Save();
}

void Settings::DeleteAll() {
    values_.clear();
    Save();
}

bool Settings::Save() {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()), true);
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()), true);
    }
    writer.EndObject();
    std::string text(buffer.GetString(), buffer.GetSize());
    text += '\n';

    auto fail = [this](const std::string& what) {
        Log::Error("Settings file " + path_.string() + " could not be written: " + what);
        return false;
    };
    // A bare file name has an empty parent path, which could be neither created nor opened; "."
    // stands for the same folder.
    const fs::path folder = path_.parent_path().empty() ? fs::path(".") : path_.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail("cannot create " + folder.string() + " (" + ec.message() + ")");

    // A unique temp name in the same folder, so the rename is atomic and two writers never share it.
    std::string temp = (folder / (path_.filename().string() + ".tmp.XXXXXX")).string();
    // mkostemp replaces the X's in place, so `temp` names the real file for the rename and unlink
    // below. It creates the file with access for the owner alone, and the rename keeps that mode.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot create a temp file (" + ErrnoText(errno) + ")");
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved before close can change errno; it is used only if the write or fsync failed. The first
    // error wins, so a failing close is reported only after a good write.
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written || ::rename(temp.c_str(), path_.c_str()) != 0) {
        if (written) error = errno;
        ::unlink(temp.c_str());
        return fail(ErrnoText(error));
    }
    // By now the new file is already in place; false here means only that the rename may not
    // survive a crash.
    if (!SyncFolder(folder)) return fail("cannot sync " + folder.string() + " (" + ErrnoText(errno) + ")");
    return true;
}

}  // namespace wf
