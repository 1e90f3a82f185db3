#pragma once
// The components to call in each per-frame slot (Update, LateUpdate, FixedUpdate): only those
// whose class overrides the hook are listed. A component that leaves leaves a hole, dropped
// between passes, so a pass is never disturbed by what it destroys.
#include <cstddef>
#include <vector>

namespace engine {

class Component;

class FrameHooks {
public:
    enum Slot : int { Update = 0, LateUpdate = 1, FixedUpdate = 2, SlotCount = 3 };

    void Register(Component& c);
    void Unregister(Component& c);
    // Calls the slot's hook of every enabled, started component listed when the pass began.
    void Run(Slot slot);
    void Compact();

private:
    std::vector<Component*> lists_[SlotCount];
    std::size_t holes_[SlotCount] = {0, 0, 0};
};

}  // namespace engine
