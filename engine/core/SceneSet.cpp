#include "engine/core/SceneSet.h"

namespace engine {

SceneSet::SceneSet() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0, true)) {}

std::vector<Scene*> SceneSet::Loaded() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

Scene* SceneSet::Create(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
    active_ = scenes_.back().get();
    return active_;
}

std::shared_ptr<AsyncOperation> SceneSet::Request(const std::string& name, std::uint64_t frame) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (pending_) {
        pending_->superseded = true;
        pending_->Finish(false);
    }
    pending_ = op;
    pendingFrame_ = frame;
    return op;
}

std::shared_ptr<AsyncOperation> SceneSet::TakeDue(std::uint64_t frame) {
    if (!pending_ || frame <= pendingFrame_) return nullptr;
    return std::move(pending_);
}

}  // namespace engine
