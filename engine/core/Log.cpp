#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine {

namespace {
struct LogState {
    std::unique_ptr<std::ofstream> file;
    bool echo = true;
    LogLevel minStderr = LogLevel::Info;
    std::vector<LogCapture*> captures;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) { return level == LogLevel::Error ? "ERROR " : ""; }
}  // namespace

void Log::Write(LogLevel level, std::string text) {
    LogState& s = State();
    if (s.echo && level >= s.minStderr) std::cerr << Prefix(level) << text << '\n';
    if (s.file) *s.file << Prefix(level) << text << '\n' << std::flush;
    for (LogCapture* c : s.captures) c->lines_.push_back({level, text});
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    s.file.reset();
    if (path.empty()) return true;
    auto f = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*f) return false;
    s.file = std::move(f);
    return true;
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }
void Log::SetMinimumStderrLevel(LogLevel level) { State().minStderr = level; }

LogCapture::LogCapture() { State().captures.push_back(this); }
LogCapture::~LogCapture() {
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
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
