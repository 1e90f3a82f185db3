#pragma once
// The application's private persistent data folder, and safe whole-file reads and writes in it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class DataFolder {
public:
    // --data-dir, else NIGHTSPIRE_DATA_DIR, else the platform's preference folder
    // (~/.local/share/Nightspire/ on the desktop).
    static std::string Root();
    // Another folder waits for the writes queued so far (FileWriter::Flush) first.
    static void SetRoot(std::string root);

    // One plain file name: no separator, not "." or "..", not empty, no control characters.
    static bool IsPlainName(const std::string& name);
    // Writes a temporary file beside it, flushes it to the disk, renames it over the old one
    // and flushes the folder, so neither a crash nor a power cut leaves half a file. Creates
    // the folder when missing. False, with the file named in `error`, when any step fails.
    static bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error);
    struct FileContents {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };
    // Several files so: all written and flushed before any is renamed (a failure renames
    // none), each folder flushed once at the end.
    static bool WriteFiles(const std::vector<FileContents>& files, std::string* error);
    // The temporary file a write of `path` goes through ("2.dat.<process id>.tmp"): it names
    // its writer, so a later start can tell a killed writer's file from a running one's.
    static std::string TemporaryPath(const std::string& path);
    // Removes the temporary files in the data folder and its folders whose writer's process
    // is gone; one of a program still running (the game beside the save tool) stays.
    static void RemoveStaleTemporaries();
    // Waits for a queued write of the file (FileWriter) before reading it. The whole file,
    // when it is a regular one (a link to one counts) of at most maxBytes; a folder, a pipe or
    // a device in its place is refused unread, with the reason in `error`.
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::size_t maxBytes,
                                                             std::string* error);
};

}  // namespace engine
