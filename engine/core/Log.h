#pragma once
// The engine's log: two levels, plain text with values appended.
// Lines go to stderr and, once a file is set, to the log file; tests can capture them.
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    // "TRYING Executing  " + name: each argument is appended as it prints.
    template <typename... Args>
    static void Info(const Args&... args) { Write(LogLevel::Info, Join(args...)); }
    template <typename... Args>
    static void Error(const Args&... args) { Write(LogLevel::Error, Join(args...)); }

    static void Write(LogLevel level, std::string text);

    // Opens (truncates) the log file; an empty path closes it. Returns false if it cannot be opened.
    static bool SetFile(const std::string& path);
    static void SetEchoToStderr(bool echo);
    static void SetMinimumStderrLevel(LogLevel level);

    template <typename... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream os;
        (os << ... << args);
        return os.str();
    }
};

// Collects every line written while it lives (nested captures each see all lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // Lines containing the text (at any level).
    std::size_t Count(std::string_view text) const;
    std::size_t CountErrors() const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { lines_.clear(); }
    std::string Dump() const;

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
