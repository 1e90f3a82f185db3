/*
 * Sends a log line to stderr, to a file and to the captures alive at the time. Log::Write decides
 * who gets the line; a file line goes on to LogState::ToFile, where repeats of non-error lines are
 * folded, and FileSink buffers the bytes. All of it shares the one LogState that State() returns.
 * Closing, rotating and normal exit end the fold window before the buffer is written out, so the
 * left-out counts reach the file.
 */
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace {

constexpr std::size_t FileBufferBytes = 64 * 1024;

const char* Prefix(LogLevel level) { return level == LogLevel::Error ? "ERROR " : ""; }

// The file's buffer is a plain array so a crash handler can write it out with write(2).
struct FileSink {
    int fd = -1;
    char buffer[FileBufferBytes];
    std::size_t used = 0;
    std::size_t bytes = 0;  // in the file so far, buffered or not

    // Loops because write(2) may accept only part of the buffer. When a write fails the rest is
    // dropped, so the buffer is empty again afterwards either way.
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
        bytes += a.size() + b.size() + 1;
        // The extra 1 is the newline. With 65530 bytes used, a 10-byte line needs 65541 of 65536,
        // so the buffer goes out first. An oversized line also passes this test, which keeps it
        // behind the lines buffered before it.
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
        bytes = 0;
    }
};

// The file's folding of repeats: the messages (numbers masked) written in the current
// window, each with the count of its later lines that were left out.
struct FileFold {
    std::string path;
    LogFileSettings settings;
    std::unordered_map<std::string, std::size_t> index;  // masked text -> entries
    std::vector<std::pair<std::string, std::size_t>> entries;
    std::size_t lines = 0;

    // Writes each left-out count and starts a new window.
    void EndWindow(FileSink& file) {
        // Goes in order of first appearance. After "hp 1", "hp 2" and "hp 3" the first line is in
        // the file and the count is 2, giving "REPEATED 2 more times: hp #".
        for (const auto& [text, folded] : entries)
            if (folded > 0)
                file.Append("REPEATED " + std::to_string(folded) + (folded == 1 ? " more time: " : " more times: "), text);
        index.clear();
        entries.clear();
        lines = 0;
    }
    // False when the line was only counted.
    bool Take(const std::string& text) {
        std::string key = Log::MaskNumbers(text);
        // The size before the insert is the place the new entry is about to get. The map copies
        // the key, so it can still be moved into entries below.
        auto [it, fresh] = index.try_emplace(key, entries.size());
        if (fresh) {
            entries.emplace_back(std::move(key), 0);
            return true;
        }
        ++entries[it->second].second;
        return false;
    }
};

struct LogState {
    FileSink file;
    FileFold fold;
    int muted = 0;  // LogMutes alive
    // A multiset, because each stored copy hides just one matching error.
    std::unordered_multiset<std::string> alreadyShown;
    bool echo = true;
    LogLevel minStderr = LogLevel::Info;
    LogLevel minFile = LogLevel::Debug;
    bool traceAll = true;
    std::unordered_set<InstanceId> traceExceptions;  // off while traceAll, on otherwise
    std::vector<LogCapture*> captures;
    ~LogState() { CloseFile(); }

    void CloseFile() {
        // Must come before Close, which gives up the descriptor the counts are written to.
        fold.EndWindow(file);
        file.Close();
    }
    bool OpenFile() {
        int fd = ::open(fold.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        file.fd = fd;
        return true;
    }
    // The file moves to FILE.1 (over an earlier one) and a new one begins, folding afresh.
    void Rotate() {
        CloseFile();
        std::string earlier = fold.path + ".1";
        // The rename has to precede OpenFile, which truncates whatever stands at the path. If
        // reopening fails, fd stays -1 and Log::Write stops sending lines here.
        std::rename(fold.path.c_str(), earlier.c_str());
        if (OpenFile()) file.Append("", "The earlier part of this log is in " + earlier);
    }
    void ToFile(LogLevel level, const std::string& text) {
        // Errors are never folded, and reach the disk at once.
        if (level == LogLevel::Error) {
            file.Append(Prefix(level), text);
            // Also pushes out the lines buffered earlier, so the order in the file holds.
            file.WriteOut();
        } else if (fold.Take(text)) {
            file.Append(Prefix(level), text);
        }
        // Counts errors and folded lines too, so a window is a number of lines received, not of
        // lines written.
        if (++fold.lines >= fold.settings.foldWindowLines) fold.EndWindow(file);
        if (file.bytes >= fold.settings.rotateBytes) Rotate();
    }
};

LogState& State() {
    static LogState state;
    return state;
}

// Crash signals: write out what is buffered, then let the previous handler (the default, or
// a sanitizer's report) have the signal.
constexpr int CrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_previous[sizeof CrashSignals / sizeof CrashSignals[0]];

// Writes only the raw buffer; ending the fold window would build strings, and allocating inside a
// signal handler can deadlock. The open window's counts are therefore absent after a crash.
void OnCrash(int sig) {
    State().file.WriteOut();
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i) {
        if (CrashSignals[i] != sig) continue;
        sigaction(sig, &g_previous[i], nullptr);
    }
    // The signal is blocked while its handler runs, so this one is delivered on return, to the
    // handler just restored.
    raise(sig);
}

void InstallCrashFlush() {
    static bool installed = false;
    // A second installation would save OnCrash as its own previous handler, and a crash would then
    // keep coming back to it.
    if (installed) return;
    installed = true;
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i) {
        struct sigaction sa {};
        sa.sa_handler = OnCrash;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND;
        sigaction(CrashSignals[i], &sa, &g_previous[i]);
    }
    // Registered after State() was built, so it runs before that object is destroyed. The
    // destructor then finds an empty window and writes no count twice.
    std::atexit([] {
        LogState& s = State();
        s.fold.EndWindow(s.file);
        s.file.WriteOut();
    });
}

}  // namespace

bool Log::Wants(LogLevel level) {
    const LogState& s = State();
    // A capture takes lines at any level, muted or not, so one alive capture is enough to want the
    // text.
    if (!s.captures.empty()) return true;
    if (s.muted > 0) return false;
    return (s.file.fd >= 0 && level >= s.minFile) || (s.echo && level >= s.minStderr);
}

void Log::Write(LogLevel level, std::string text) {
    LogState& s = State();
    bool shown = s.muted == 0;
    // While muted, the list is left untouched, so an expected error still has its entry once the
    // mute ends.
    if (shown && level == LogLevel::Error && !s.alreadyShown.empty()) {
        if (auto it = s.alreadyShown.find(text); it != s.alreadyShown.end()) {
            s.alreadyShown.erase(it);
            shown = false;
        }
    }
    if (shown && s.echo && level >= s.minStderr) {
        std::string line = Prefix(level) + text + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (shown && s.file.fd >= 0 && level >= s.minFile) s.ToFile(level, text);
    for (LogCapture* c : s.captures) c->Take(level, text);
}

bool Log::SetFile(const std::string& path, LogFileSettings settings) {
    LogState& s = State();
    // Runs before the path changes, ending the old file with its own counts. With an empty path
    // this is all that happens, and file logging is off.
    s.CloseFile();
    s.fold.path = path;
    s.fold.settings = settings;
    if (path.empty()) return true;
    // The earlier part of an earlier run's log would read as this run's.
    ::unlink((path + ".1").c_str());
    if (!s.OpenFile()) return false;
    InstallCrashFlush();
    return true;
}

// Turns "enemy7 at -3.5e2, 12 hp" into "enemy7 at #, # hp": digits that continue a word stay, so
// differently numbered names do not fold together.
std::string Log::MaskNumbers(std::string_view text) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto word = [&](char c) { return digit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0, n = text.size();
    while (i < n) {
        // Looks at the source text, not at the output. In "10-5" the minus follows a digit and is
        // copied as it is, giving "#-#".
        bool afterWord = i > 0 && word(text[i - 1]);
        bool sign = (text[i] == '-' || text[i] == '+') && i + 1 < n && digit(text[i + 1]);
        if (afterWord || !(digit(text[i]) || sign)) {
            out += text[i++];
            continue;
        }
        // A number: sign, digits, a fraction, an exponent.
        if (sign) ++i;
        while (i < n && digit(text[i])) ++i;
        // Needs a digit after the point, so the full stop in "wave 3." survives.
        if (i + 1 < n && text[i] == '.' && digit(text[i + 1]))
            for (++i; i < n && digit(text[i]);) ++i;
        if (i < n && (text[i] == 'e' || text[i] == 'E')) {
            // Looks ahead with a separate index, so "4ever" becomes "#ever" and loses no letter.
            std::size_t j = i + 1;
            if (j < n && (text[j] == '-' || text[j] == '+')) ++j;
            if (j < n && digit(text[j])) {
                i = j;
                while (i < n && digit(text[i])) ++i;
            }
        }
        out += '#';
    }
    return out;
}

void Log::SetAlreadyShown(std::vector<std::string> errors) {
    LogState& s = State();
    s.alreadyShown.clear();
    for (std::string& e : errors) s.alreadyShown.insert(std::move(e));
}

// A count rather than a flag, so nested mutes end only with the last one.
LogMute::LogMute() { ++State().muted; }
LogMute::~LogMute() { --State().muted; }

void Log::Flush() {
    // The open window's repeat counts stay pending; only lines already in the buffer go out.
    State().file.WriteOut();
    std::fflush(stderr);
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }
void Log::SetMinimumStderrLevel(LogLevel level) { State().minStderr = level; }
void Log::SetMinimumFileLevel(LogLevel level) { State().minFile = level; }

void Log::SetTraceAll(bool on) {
    LogState& s = State();
    s.traceAll = on;
    // The set holds exceptions to the default, so its entries would change meaning when the
    // default does.
    s.traceExceptions.clear();
}

void Log::SetTraced(const Object& who, bool on) {
    LogState& s = State();
    // Asking for what the default already gives removes the exception; anything else adds one.
    if (on == s.traceAll) {
        s.traceExceptions.erase(who.GetInstanceID());
    } else {
        s.traceExceptions.insert(who.GetInstanceID());
    }
}

bool Log::IsTraced(const Object& who) {
    const LogState& s = State();
    if (s.traceExceptions.empty()) return s.traceAll;
    // With traceAll on, a listed object gives true != true, so it is not traced; with it off,
    // false != true traces it.
    return s.traceAll != (s.traceExceptions.count(who.GetInstanceID()) > 0);
}

// At least 1, since with a capacity of 0 Take would pop from an empty queue.
LogCapture::LogCapture(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& c = State().captures;
    // The state holds a bare pointer, which Log::Write would otherwise still call after this
    // object is gone.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

void LogCapture::Take(LogLevel level, const std::string& text) {
    // At capacity the oldest line makes room and is only counted, so Count, CountErrors and Dump
    // cover just the latest lines.
    if (lines_.size() == capacity_) {
        lines_.pop_front();
        ++dropped_;
    }
    lines_.push_back({level, text});
}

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
