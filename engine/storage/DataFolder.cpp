#include "engine/storage/DataFolder.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include "engine/storage/FileWriter.h"

namespace engine {

namespace {
// Built on first use, so it is ready however early SetRoot is called. An empty string means no
// override.
std::string& Override() {
    static std::string root;
    return root;
}
}  // namespace

std::string DataFolder::Root() {
    if (!Override().empty()) return Override();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("NIGHTSPIRE_DATA_DIR"); env && *env) return env;
    // SDL is asked once and the answer kept for the run. Separators at the end are cut, so "/a/b/"
    // becomes "/a/b", while a lone "/" stays.
    static std::string pref = [] {
        char* p = SDL_GetPrefPath("Nightspire", "Nightspire");
        std::string s = p ? p : "./save";
        SDL_free(p);
        while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
        return s;
    }();
    return pref;
}

void DataFolder::SetRoot(std::string root) {
    // The writes queued for the folder being left end first, and their failures are told now,
    // to whoever used that folder, not to the next user of another one.
    if (root != Override()) FileWriter::Flush();
    Override() = std::move(root);
}

bool DataFolder::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative there
    // and be refused as control characters.
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

namespace {
std::string Reason() { return std::strerror(errno); }

// Flushes a folder's entries (a rename in it) to the disk.
bool SyncFolder(const std::string& folder, std::string* error) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "couldn't open the folder " + folder + " to flush it: " + Reason();
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok && error) *error = "couldn't flush the folder " + folder + ": " + Reason();
    ::close(fd);
    return ok;
}
}  // namespace

namespace {
// Writes the bytes to a temporary file beside `path` and flushes them to the disk.
bool WriteTemp(const std::string& path, const std::string& temp, const std::vector<std::uint8_t>& bytes,
               std::string* error) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "couldn't write " + path + " (through " + temp + "): " + Reason();
        return false;
    }
    const std::uint8_t* data = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        ssize_t n = ::write(fd, data, left);
        // A signal came before any byte was written; the same write is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
        } else {
            // write may take less than it was given: of 10000 bytes perhaps 4096, and the next
            // round goes on with the other 5904.
            data += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    // Reads errno before close below can change it.
    if (!ok && error) *error = "couldn't write " + path + " (through " + temp + "): " + Reason();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        if (error) *error = "couldn't flush " + path + " (through " + temp + ") to the disk: " + Reason();
    }
    // close can still report a delayed write error. The text of an earlier failure is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error) *error = "couldn't write " + path + " (through " + temp + "): " + Reason();
    }
    return ok;
}
}  // namespace

bool DataFolder::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    return WriteFiles({{path, bytes}}, error);
}

bool DataFolder::WriteFiles(const std::vector<FileContents>& files, std::string* error) {
    // The new bytes reach the disk before they take the old files' names, and the name
    // changes reach it before we report success: a power cut leaves each old file or its
    // new one. Nothing is renamed unless every new file was written.
    std::error_code ec;
    std::vector<std::string> folders, temps;
    bool ok = true;
    for (const FileContents& f : files) {
        std::filesystem::path p(f.path);
        std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
            std::filesystem::create_directories(folder, ec);
        }
        temps.push_back(TemporaryPath(f.path));
        if (!WriteTemp(f.path, temps.back(), f.bytes, error)) {
            ok = false;
            break;
        }
    }
    for (std::size_t i = 0; ok && i < files.size(); ++i) {
        if (std::rename(temps[i].c_str(), files[i].path.c_str()) != 0) {
            if (error) *error = "couldn't replace " + files[i].path + ": " + Reason();
            ok = false;
        }
    }
    if (!ok) {
        for (const std::string& t : temps) std::filesystem::remove(t, ec);
        return false;
    }
    for (const std::string& folder : folders)
        if (!SyncFolder(folder, error)) return false;
    return true;
}

std::string DataFolder::TemporaryPath(const std::string& path) {
    return path + "." + std::to_string(::getpid()) + ".tmp";
}

namespace {
// The writer's process id in a temporary file's name; 0 when the name carries none.
pid_t WriterOf(const std::string& name) {
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    std::size_t end = name.size() - suffix.size();
    std::size_t dot = name.rfind('.', end - 1);
    if (dot == std::string::npos || dot + 1 == end || end - dot - 1 > 9) return 0;
    pid_t pid = 0;
    for (std::size_t i = dot + 1; i < end; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }
}  // namespace

void DataFolder::RemoveStaleTemporaries() {
    // The slots' folders and the service's folder sit right under the root.
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> folders = {Root()};
    for (const auto& entry : fs::directory_iterator(Root(), ec))
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) folders.push_back(entry.path());
    for (const fs::path& folder : folders) {
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            pid_t writer = WriterOf(entry.path().filename().string());
            if (writer > 0 && entry.is_regular_file(ec) && ProcessIsGone(writer)) fs::remove(entry.path(), ec);
        }
    }
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadFile(const std::string& path, std::size_t maxBytes,
                                                              std::string* error) {
    FileWriter::WaitFor(path);
    // Opened without waiting (a FIFO would block) and checked on the open file itself, so a
    // folder, a device or a pipe put in a file's place is refused, never read forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "couldn't read " + path + ": " + Reason();
        return std::nullopt;
    }
    struct stat st {};
    const char* kind = nullptr;
    if (::fstat(fd, &st) != 0) kind = "something that can't be examined";
    else if (S_ISDIR(st.st_mode)) kind = "a folder";
    else if (S_ISFIFO(st.st_mode)) kind = "a pipe";
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) kind = "a device";
    else if (!S_ISREG(st.st_mode)) kind = "not a regular file";
    if (kind) {
        ::close(fd);
        if (error) *error = path + " is " + std::string(kind) + ", not a file";
        return std::nullopt;
    }
    // Read to one byte past the limit: the file may have grown since it was examined.
    std::vector<std::uint8_t> bytes(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes) + 1);
    std::size_t got = 0;
    bool ok = true;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
        if (got == bytes.size() && got <= maxBytes) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    if (!ok && error) *error = "couldn't read " + path + ": " + Reason();
    ::close(fd);
    if (!ok) return std::nullopt;
    if (got > maxBytes) {
        if (error) *error = path + " is too large (more than " + std::to_string(maxBytes) + " bytes)";
        return std::nullopt;
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace engine
