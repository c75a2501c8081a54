// Log: one process-wide log with levels and a global on/off switch.
// Lines always reach an installed capture sink (tests read them there) and a
// log file opened with OpenFile; the switch only governs whether they are
// printed. The game turns printing off at start-up. Callers never log secrets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wf {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // From now on every line is also written to `path` (replaced, mode 0600), with the time of
    // day, whatever the switch says. False with `error` set when the file cannot be opened.
    static bool OpenFile(const std::string& path, std::string& error);
    static void CloseFile();
};

// Collects every line written while it lives. Captures nest: the innermost sees the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some captured line equals `text` exactly.
    bool Has(std::string_view text) const;
    // True when some captured line contains `part`.
    bool Contains(std::string_view part) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* outer_ = nullptr;
};

}  // namespace wf
