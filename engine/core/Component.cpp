/*
 * Derives whether a component is effectively active and hands its other requests to its game
 * object and world. SetEnabled and the game object both go through RefreshActive, which fires a
 * hook only when the combined result flips. The accessors dereference gameObject_, so they need
 * the component to be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() { delete[] indexSlots_; }

Transform* Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshActive();
}

void Component::RefreshActive() {
    bool should = enabled_ && awoken_ && gameObject_->activeInHierarchy() && !IsDestroying() &&
                  !gameObject_->underConstruction_;
    if (should == activeAndEnabled_) return;
    // Stored before the hook runs, so a hook that calls SetEnabled compares against the new state
    // and doesn't fire the same hook again.
    activeAndEnabled_ = should;
    if (should) {
        OnEnable();
        // Start is queued, not called here; FrameHooks::Run passes over the component until
        // started_ is set.
        if (!started_) world().QueueStart(*this);
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || gameObject_->IsDestroying() || IsDestroying() ||
        world().tearingDown_) {
        Log::Error("Routine couldn't be started because the game object '", name(), "' is inactive!");
        return {};
    }
    return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { world().routines().Stop(handle); }
void Component::StopAllRoutines() { world().routines().StopAllOf(*this); }

}  // namespace engine
