/*
 * Runs the per-frame hooks from one list per slot, with each component remembering its place in
 * the lists it is on. Unregister leaves a null at that place, and Compact removes the nulls and
 * renumbers the rest.
 */
#include "engine/core/FrameHooks.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void FrameHooks::Register(Component& c) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The slot number is the bit number: hooks_ of 5 puts the component in Update and
        // FixedUpdate.
        if (c.hooks_ & (1 << slot)) {
            c.hookIndex_[slot] = static_cast<int>(lists_[slot].size());
            lists_[slot].push_back(&c);
        }
    }
}

void FrameHooks::Unregister(Component& c) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        int i = c.hookIndex_[slot];
        if (i < 0) continue;
        lists_[slot][static_cast<std::size_t>(i)] = nullptr;
        c.hookIndex_[slot] = -1;
        ++holes_[slot];
    }
}

void FrameHooks::Run(Slot slot) {
    // Walked by index, since a hook that adds a component may make the vector reallocate.
    std::vector<Component*>& list = lists_[slot];
    const std::size_t n = list.size();  // components added during the pass start next frame
    switch (slot) {
        case Update:
            // The flags are read just before each call, so a component disabled earlier in the
            // pass is skipped.
            for (std::size_t i = 0; i < n; ++i)
                if (Component* c = list[i]; c && c->activeAndEnabled_ && c->started_) c->Update();
            break;
        case LateUpdate:
            for (std::size_t i = 0; i < n; ++i)
                if (Component* c = list[i]; c && c->activeAndEnabled_ && c->started_) c->LateUpdate();
            break;
        default:
            for (std::size_t i = 0; i < n; ++i)
                if (Component* c = list[i]; c && c->activeAndEnabled_ && c->started_) c->FixedUpdate();
            break;
    }
}

// Must not be called from inside Run: the erase shifts entries under its index and shortens the
// list below n.
void FrameHooks::Compact() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (holes_[slot] == 0) continue;
        auto& list = lists_[slot];
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->hookIndex_[slot] = static_cast<int>(i);
        holes_[slot] = 0;
    }
}

}  // namespace engine
