/*
 * Passes log lines to stderr, a buffered file and the live captures. Apart from errors, the
 * header's templates ask Wants before they build the text; Write then offers it to each sink in
 * turn. The sinks, their thresholds and the per-object trace switches share one LogState, created
 * on first use. Setting a file also installs, once, the hooks that write out its buffer on a crash
 * or at exit.
 */
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace {

constexpr std::size_t FileBufferBytes = 64 * 1024;

// The file's buffer is a plain array so a crash handler can write it out with write(2).
struct FileSink {
    int fd = -1;
    char buffer[FileBufferBytes];
    std::size_t used = 0;

    // Loops because write(2) may take only part of the data. A failed write drops the rest, and
    // the buffer counts as empty afterwards in each case.
    void WriteOut() {
        std::size_t done = 0;
        while (fd >= 0 && done < used) {
            ssize_t n = ::write(fd, buffer + done, used - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        used = 0;
    }
    void Append(std::string_view a, std::string_view b) {
        // The extra 1 is the newline. Writing out first also keeps the order right when the line
        // then bypasses the buffer.
        if (used + a.size() + b.size() + 1 > FileBufferBytes) WriteOut();
        if (a.size() + b.size() + 1 > FileBufferBytes) {  // a line longer than the buffer
            (void)!::write(fd, a.data(), a.size());
            (void)!::write(fd, b.data(), b.size());
            (void)!::write(fd, "\n", 1);
            return;
        }
        a.copy(buffer + used, a.size());
        used += a.size();
        b.copy(buffer + used, b.size());
        used += b.size();
        buffer[used++] = '\n';
    }
    void Close() {
        WriteOut();
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

struct LogState {
    FileSink file;
    bool echo = true;
    LogLevel minStderr = LogLevel::Info;
    LogLevel minFile = LogLevel::Debug;
    bool traceAll = true;
    std::unordered_set<InstanceId> traceExceptions;  // off while traceAll, on otherwise
    std::vector<LogCapture*> captures;
    ~LogState() { file.Close(); }
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) { return level == LogLevel::Error ? "ERROR " : ""; }

// Crash signals: write out what is buffered, then let the previous handler (the default, or
// a sanitizer's report) have the signal.
constexpr int CrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// Same index as CrashSignals: the handler that was in place before ours.
struct sigaction g_previous[sizeof CrashSignals / sizeof CrashSignals[0]];

// The previous handler goes back in before the signal is raised again, so the process still ends,
// or reports, as it would have without this hook.
void OnCrash(int sig) {
    State().file.WriteOut();
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i) {
        if (CrashSignals[i] != sig) continue;
        sigaction(sig, &g_previous[i], nullptr);
    }
    raise(sig);
}

void InstallCrashFlush() {
    static bool installed = false;
    // A second installation would save OnCrash as its own previous handler, and the signal would
    // keep coming back here.
    if (installed) return;
    installed = true;
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i) {
        struct sigaction sa {};
        sa.sa_handler = OnCrash;
        sigemptyset(&sa.sa_mask);
        // The handler is removed on entry, so a repeat of the signal does not run it again.
        sa.sa_flags = SA_RESETHAND;
        sigaction(CrashSignals[i], &sa, &g_previous[i]);
    }
    // SetFile has already created the state by now, so this runs before the state's destructor
    // closes the file.
    std::atexit([] { State().file.WriteOut(); });
}

}  // namespace

// One live capture is enough for a yes at each level, since captures have no threshold.
bool Log::Wants(LogLevel level) {
    const LogState& s = State();
    return !s.captures.empty() || (s.file.fd >= 0 && level >= s.minFile) || (s.echo && level >= s.minStderr);
}

// Checks the thresholds again, because a yes from Wants may come from another sink and Log::Error
// does not ask at all.
void Log::Write(LogLevel level, std::string text) {
    LogState& s = State();
    if (s.echo && level >= s.minStderr) {
        std::string line = Prefix(level) + text + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (s.file.fd >= 0 && level >= s.minFile) {
        s.file.Append(Prefix(level), text);
        if (level == LogLevel::Error) s.file.WriteOut();
    }
    for (LogCapture* c : s.captures) c->Take(level, text);
}

// The old file is closed before the new one is opened, so a failed open leaves no log file set.
bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    s.file.Close();
    if (path.empty()) return true;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    s.file.fd = fd;
    InstallCrashFlush();
    return true;
}

void Log::Flush() {
    State().file.WriteOut();
    std::fflush(stderr);
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }
void Log::SetMinimumStderrLevel(LogLevel level) { State().minStderr = level; }
void Log::SetMinimumFileLevel(LogLevel level) { State().minFile = level; }

void Log::SetTraceAll(bool on) {
    LogState& s = State();
    s.traceAll = on;
    // The set holds objects that differ from the default, so its entries would change meaning when
    // the default flips.
    s.traceExceptions.clear();
}

void Log::SetTraced(const Object& who, bool on) {
    LogState& s = State();
    // Asking for the default removes the exception, and asking for the opposite records one. With
    // traceAll true, switching an object off inserts its id and switching it on again erases it.
    if (on == s.traceAll) {
        s.traceExceptions.erase(who.GetInstanceID());
    } else {
        s.traceExceptions.insert(who.GetInstanceID());
    }
}

bool Log::IsTraced(const Object& who) {
    const LogState& s = State();
    if (s.traceExceptions.empty()) return s.traceAll;
    // Being in the set inverts the default: true becomes false, and false becomes true.
    return s.traceAll != (s.traceExceptions.count(who.GetInstanceID()) > 0);
}

// At least 1, because with a capacity of 0 Take would pop from an empty deque.
LogCapture::LogCapture(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
    State().captures.push_back(this);
}

// Removes itself by address, so captures may end in a different order than they began.
LogCapture::~LogCapture() {
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// With a capacity of 2, the third line pushes out the first and dropped_ becomes 1.
void LogCapture::Take(LogLevel level, const std::string& text) {
    if (lines_.size() == capacity_) {
        lines_.pop_front();
        ++dropped_;
    }
    lines_.push_back({level, text});
}

// Counts lines, not occurrences: a line with the text twice counts once, and an empty text matches
// each line.
std::size_t LogCapture::Count(std::string_view text) const {
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

std::size_t LogCapture::CountErrors() const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [](const LogLine& l) { return l.level == LogLevel::Error; }));
}

std::string LogCapture::Dump() const {
    std::string out;
    for (const LogLine& l : lines_) out += std::string(Prefix(l.level)) + l.text + "\n";
    return out;
}

}  // namespace engine
