// The storage layer's writer: a read right after a save sees that save, whatever is still
// queued, and versions of a file land in the order they were handed in.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"

using engine::DataFolder;
using engine::FileWriter;
namespace fs = std::filesystem;

namespace {
std::vector<std::uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

std::string Read(const fs::path& file) {
    std::string error;
    auto bytes = DataFolder::ReadFile(file.string(), 1 << 20, &error);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "unreadable: " + error;
}
}  // namespace

TEST(FileWriter, AReadSeesTheLastVersionQueuedOfItsFileWhileOthersAreStillWritten) {
    const fs::path root = fs::temp_directory_path() / ("nightspire-filewriter-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path a = root / "One" / "a.dat", b = root / "Two" / "b.dat", c = root / "Three" / "c.dat";
    for (int round = 0; round < 3; ++round) {
        // Single files, groups of both, and a third folder that only the last write makes.
        for (int i = 0; i < 40; ++i) {
            std::string v = std::to_string(round) + "." + std::to_string(i);
            FileWriter::Write({{a.string(), Text("a" + v)}});
            if (i % 3 == 0) FileWriter::Write({{b.string(), Text("b" + v)}, {a.string(), Text("ab" + v)}});
        }
        FileWriter::Write({{c.string(), Text("c" + std::to_string(round))}});
        const std::string last = std::to_string(round) + ".39";
        EXPECT_EQ(Read(a), "ab" + last) << "the group came after the single file";
        EXPECT_EQ(Read(b), "b" + last);
        FileWriter::WaitFor((root / "Three").string());
        EXPECT_TRUE(fs::exists(c)) << "a wait for a folder waits for the files in it";
        fs::remove_all(root / "Three");
    }
    FileWriter::Flush();
    for (const auto& entry : fs::recursive_directory_iterator(root))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    fs::remove_all(root);
}
