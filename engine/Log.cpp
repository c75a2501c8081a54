/*
 * Routes each line to up to three places in turn: the installed capture, the open log file and
 * stderr. Only the stderr step obeys the printing switch. The switch, the capture pointer and the
 * file are process-wide state in this file's unnamed namespace. Opening and closing the file share
 * one mutex with writing to it.
 */
#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

namespace wf {

namespace {
bool g_enabled = true;
LogCapture* g_capture = nullptr;
std::mutex g_fileMutex;
std::FILE* g_file = nullptr;

const char* Tag(LogLevel level) {
    return level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warn" : "error";
}

void WriteToFile(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_fileMutex);
    if (!g_file) return;
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    // The text is a view that need not end in a zero byte, so its length is passed through %.*s.
    std::fprintf(g_file, "%s.%03d [%s] %.*s\n", stamp, static_cast<int>(millis), Tag(level),
                 static_cast<int>(text.size()), text.data());
    std::fflush(g_file);  // a line must survive a crash or a hang that follows it
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    if (g_capture) g_capture->lines_.push_back({level, std::string(text)});
    WriteToFile(level, text);
    if (!g_enabled) return;
    std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::IsEnabled() { return g_enabled; }

bool Log::OpenFile(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (!file) {
        // errno is read before close, which could overwrite it.
        error = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    // The old file is closed only after the new one has opened, so a failed open leaves the
    // current log running. CloseFile takes the mutex itself and std::mutex is not recursive, so
    // the lock must come after this call.
    CloseFile();
    std::lock_guard lock(g_fileMutex);
    g_file = file;
    return true;
}

void Log::CloseFile() {
    std::lock_guard lock(g_fileMutex);
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

// Captures form a stack linked through outer_: each one remembers the capture it replaced and puts
// it back when destroyed. They must therefore be destroyed in reverse order of creation, as scoped
// locals are.
LogCapture::LogCapture() : outer_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = outer_; }

bool LogCapture::Has(std::string_view text) const { return Count(text) > 0; }

size_t LogCapture::Count(std::string_view text) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const LogLine& l) { return l.text == text; }));
}

bool LogCapture::Contains(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
}

}  // namespace wf
