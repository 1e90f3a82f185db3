#pragma once
// The engine's log: plain text lines with values appended, at three levels.
//
//   Log::Info("TRYING Executing  ", name);     // each argument is appended as it prints
//   Log::Trace(*this, "CHANGE ", stateName);    // a diagnostic line of one object
//
// Lines go to stderr (Info and above by default) and, once a file is set, to the log file
// (every level by default). The file is buffered: it is written out when the buffer fills,
// on every error line, at exit and when the process dies of a crash signal. The file folds
// repeats, so an hour of enemies reporting every frame stays readable: a line whose text,
// with its numbers masked, was already written in the current window of lines is only
// counted, and the window's end writes one count line per such message. Error lines are
// always written. Past a size limit the file is rotated (one earlier part is kept, as
// FILE.1). Diagnostic lines of one object can be switched off (or all of them, with chosen
// objects kept on), and a line nobody would take is never formatted. Tests capture lines
// with LogCapture, which sees every line, folded or not.
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

class Object;

enum class LogLevel { Debug, Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// How the log file folds repeats and where it rotates.
struct LogFileSettings {
    std::size_t foldWindowLines = 100'000;   // lines after which the counts are written
    std::size_t rotateBytes = 2'000'000;     // the file's size at which it moves to FILE.1
};

namespace log_detail {
template <typename T>
void Append(std::string& out, const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(v);
    } else if constexpr (std::is_convertible_v<const T&, const std::string&>) {
        out += static_cast<const std::string&>(v);  // kept text (interned paths and tags)
    } else if constexpr (std::is_same_v<D, char>) {
        out += v;
    } else if constexpr (std::is_same_v<D, bool>) {
        out += v ? '1' : '0';  // as a stream prints it
    } else if constexpr (std::is_arithmetic_v<D>) {
        char buf[32];
        std::to_chars_result r;
        if constexpr (std::is_floating_point_v<D>) {
            r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
        } else {
            r = std::to_chars(buf, buf + sizeof buf, v);
        }
        out.append(buf, r.ptr);
    } else if constexpr (DescribedEnum<D>) {
        out += EnumName(v);
    } else {
        std::ostringstream os;
        os << v;
        out += os.str();
    }
}
}  // namespace log_detail

class Log {
public:
    template <typename... Args>
    static void Debug(const Args&... args) {
        if (Wants(LogLevel::Debug)) Write(LogLevel::Debug, Join(args...));
    }
    // A diagnostic line of one object (at Debug level): dropped while its trace is off.
    template <typename... Args>
    static void Trace(const Object& who, const Args&... args) {
        if (Wants(LogLevel::Debug) && IsTraced(who)) Write(LogLevel::Debug, Join(args...));
    }
    template <typename... Args>
    static void Info(const Args&... args) {
        if (Wants(LogLevel::Info)) Write(LogLevel::Info, Join(args...));
    }
    template <typename... Args>
    static void Error(const Args&... args) {
        Write(LogLevel::Error, Join(args...));
    }

    static void Write(LogLevel level, std::string text);
    // True when some sink (stderr, the file, a capture) would take a line of the level.
    static bool Wants(LogLevel level);

    // Opens (truncates) the log file; an empty path closes it. Returns false if it cannot be
    // opened. What was buffered for the previous file is written out first, with its counts.
    static bool SetFile(const std::string& path, LogFileSettings settings = {});
    // The text with every number that stands on its own (not part of a name such as Floor2)
    // replaced by '#': the key repeats are folded by.
    static std::string MaskNumbers(std::string_view text);
    // Error lines already shown (by a trial load of the same scene): the next line of each
    // such text reaches only the captures, so the real load doesn't show it twice. An empty
    // list forgets the rest.
    static void SetAlreadyShown(std::vector<std::string> errors);
    static void Flush();
    static void SetEchoToStderr(bool echo);
    static void SetMinimumStderrLevel(LogLevel level);
    static void SetMinimumFileLevel(LogLevel level);

    // Per-object diagnostic switch: every object is traced unless switched off, or, after
    // SetTraceAll(false), only those switched on.
    static void SetTraceAll(bool on);
    static void SetTraced(const Object& who, bool on);
    static bool IsTraced(const Object& who);

    template <typename... Args>
    static std::string Join(const Args&... args) {
        std::string out;
        (log_detail::Append(out, args), ...);
        return out;
    }
};

// While one lives, lines reach neither stderr nor the file, only the captures: a trial
// whose lines are shown afterwards, or not at all.
class LogMute {
public:
    LogMute();
    ~LogMute();
    LogMute(const LogMute&) = delete;
    LogMute& operator=(const LogMute&) = delete;
};

// Collects the lines written while it lives (nested captures each see all lines), at most
// `capacity` of them: the oldest give way and are counted as dropped.
class LogCapture {
public:
    explicit LogCapture(std::size_t capacity = 100'000);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::deque<LogLine>& Lines() const { return lines_; }
    std::size_t Dropped() const { return dropped_; }
    // Lines containing the text (at any level).
    std::size_t Count(std::string_view text) const;
    std::size_t CountErrors() const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() {
        lines_.clear();
        dropped_ = 0;
    }
    std::string Dump() const;

private:
    friend class Log;
    void Take(LogLevel level, const std::string& text);
    std::deque<LogLine> lines_;
    std::size_t capacity_;
    std::size_t dropped_ = 0;
};

}  // namespace engine
