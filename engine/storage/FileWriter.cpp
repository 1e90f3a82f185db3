#include "engine/storage/FileWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool Touches(const DataFolder::FileContents& file, const std::string& path) {
    const std::string& p = file.path;
    return p == path || (p.size() > path.size() && p.compare(0, path.size(), path) == 0 && p[path.size()] == '/');
}

bool SameFiles(const std::vector<DataFolder::FileContents>& a, const std::vector<DataFolder::FileContents>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].path != b[i].path) return false;
    return true;
}

class Writer {
public:
    static Writer& Instance() {
        static Writer writer;
        return writer;
    }

    // The program's exit waits for what is still queued.
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Write(std::vector<DataFolder::FileContents> files) {
        std::lock_guard lock(mutex_);
        // A newer version of the very files of the last waiting write takes its place: saves
        // faster than the disk skip versions instead of piling up. The front may be under way.
        if (jobs_.size() >= 2 && SameFiles(jobs_.back(), files)) {
            jobs_.back() = std::move(files);
            return;
        }
        jobs_.push_back(std::move(files));
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        wake_.notify_all();
    }

    void WaitFor(const std::string& path) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] {
            for (const auto& job : jobs_)
                for (const auto& file : job)
                    if (Touches(file, path)) return false;
            return true;
        });
    }

    // The failures since the last call with the same mark, and moves the mark past them.
    std::vector<std::string> Since(std::size_t& mark, bool waitForAll) {
        std::unique_lock lock(mutex_);
        if (waitForAll) done_.wait(lock, [&] { return jobs_.empty(); });
        std::vector<std::string> out(failures_.begin() + static_cast<std::ptrdiff_t>(mark), failures_.end());
        mark = failures_.size();
        return out;
    }

    std::vector<std::string> All() {
        std::lock_guard lock(mutex_);
        return failures_;
    }

    std::size_t reported = 0, flushed = 0;  // marks of the game thread's own

private:
    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // told to stop, and nothing is left to write
            // The job stays queued while it is written, so a wait for its files sees it. A
            // deque keeps its elements in place while others are added behind them.
            const std::vector<DataFolder::FileContents>& job = jobs_.front();
            lock.unlock();
            std::string error;
            bool ok = DataFolder::WriteFiles(job, &error);
            lock.lock();
            if (!ok) failures_.push_back(error);
            jobs_.pop_front();
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::vector<DataFolder::FileContents>> jobs_;
    std::vector<std::string> failures_;
    bool stopping_ = false;
    std::thread thread_;
};

void Report(const std::vector<std::string>& failures) {
    for (const std::string& f : failures) Log::Error("A save failed: ", f);
}

}  // namespace

void FileWriter::Write(std::vector<DataFolder::FileContents> files) {
    ReportFailures();
    if (!files.empty()) Writer::Instance().Write(std::move(files));
}

void FileWriter::WaitFor(const std::string& path) {
    Writer::Instance().WaitFor(path);
    ReportFailures();
}

bool FileWriter::Flush() {
    Writer& w = Writer::Instance();
    std::vector<std::string> failed = w.Since(w.flushed, true);
    ReportFailures();
    return failed.empty();
}

void FileWriter::ReportFailures() {
    Writer& w = Writer::Instance();
    Report(w.Since(w.reported, false));
}

std::vector<std::string> FileWriter::Failures() { return Writer::Instance().All(); }

}  // namespace engine
