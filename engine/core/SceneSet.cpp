/*
 * Keeps the loaded scenes and the one pending scene load, whose preparation runs on a worker
 * thread. Request replaces the pending load and starts its worker; TakeDue, asked at the end of a
 * frame, hands the load over once a later frame has come and the worker is finished. Futures of
 * overtaken loads are parked in a list, because destroying a std::async future blocks until its
 * task ends.
 */
#include "engine/core/SceneSet.h"

#include <chrono>

namespace engine {

SceneSet::SceneSet() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0, true)) {}

std::vector<Scene*> SceneSet::Loaded() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

Scene* SceneSet::Create(const std::string& name) {
    // Handles count up from 1 and are not reused; 0 belongs to the persistent scene.
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
    active_ = scenes_.back().get();
    return active_;
}

namespace {
bool Ready(const std::future<std::shared_ptr<const void>>& f) {
    // An invalid future counts as ready: no worker was started, so there is nothing to wait for.
    return !f.valid() || f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
}  // namespace

SceneSet::~SceneSet() {
    // A worker still preparing is waited for: it reads the source, which may go with us.
    if (preparing_.valid()) preparing_.wait();
    for (auto& f : abandoned_) f.wait();
}

SceneSteps ISceneSource::BuildSteps(World& world, Scene& scene, std::string name, std::shared_ptr<const void> prepared) {
    co_return Build(world, scene, name, prepared);
}

std::shared_ptr<AsyncOperation> SceneSet::Request(const std::string& name, std::uint64_t frame, bool prepare) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (pending_) {
        pending_->superseded = true;
        pending_->Finish(false);
    }
    // Moved aside, since assigning over a running std::async future would block this frame.
    if (preparing_.valid()) abandoned_.push_back(std::move(preparing_));
    pending_ = op;
    pendingFrame_ = frame;
    if (prepare && source_ && source_->HasScene(name)) {
        preparing_ = std::async(std::launch::async, source_->PrepareTask(name));
    }
    return op;
}

std::shared_ptr<AsyncOperation> SceneSet::TakeDue(std::uint64_t frame, std::shared_ptr<const void>* prepared,
                                                  bool waitForPreparation) {
    std::erase_if(abandoned_, [](const auto& f) { return Ready(f); });
    // A load asked for on frame 10 is due from frame 11 on.
    if (!pending_ || frame <= pendingFrame_) return nullptr;
    if (waitForPreparation && preparing_.valid()) preparing_.wait();
    if (!Ready(preparing_)) {
        pending_->progress = 0.5f;
        return nullptr;
    }
    *prepared = preparing_.valid() ? preparing_.get() : nullptr;
    return std::move(pending_);
}

}  // namespace engine
