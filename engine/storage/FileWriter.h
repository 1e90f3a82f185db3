#pragma once
// The storage layer's writer: saves hand it their finished bytes and the frame goes on; a
// thread of its own writes them as DataFolder::WriteFiles does (beside, flushed, renamed over,
// the folder flushed), so no frame waits for the disk. Writes are done in the order they were
// handed in, so each file passes through its versions in order, and a kill at any moment
// leaves each file old or new. The game's code calls it from its one thread; only the writing
// itself runs on the writer's.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"

namespace engine {

class FileWriter {
public:
    // Queues one group of files: none replaces its old file unless all were written. A group
    // of the same files still waiting behind the one being written is replaced by this one.
    static void Write(std::vector<DataFolder::FileContents> files);
    // Until no queued write touches `path`: that file, or a folder and everything in it.
    static void WaitFor(const std::string& path);
    // Until every queued write is done. False when a write that ended since the last Flush
    // failed (each failure is logged, naming its file).
    static bool Flush();
    // Logs the failures of writes that ended since the last report, on the calling (game)
    // thread. Every other call here reports too; the game also calls it once a frame.
    static void ReportFailures();
    // Every failed write of the program so far, each naming its file, oldest first.
    static std::vector<std::string> Failures();
};

}  // namespace engine
