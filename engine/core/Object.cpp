#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zeroed reference is empty
    std::vector<std::uint32_t> free;
    InstanceId nextId = 1;
    std::size_t live = 0;
};
Registry& Reg() {
    static Registry r;
    return r;
}
}  // namespace

Object::Object() {
    Registry& r = Reg();
    instanceId_ = r.nextId++;
    if (!r.free.empty()) {
        slot_ = r.free.back();
        r.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    Slot& s = r.slots[slot_];
    s.object = this;
    generation_ = ++s.generation;
    if (generation_ == 0) generation_ = ++s.generation;  // 0 is the empty reference
    ++r.live;
}

Object::~Object() {
    Registry& r = Reg();
    r.slots[slot_].object = nullptr;
    r.free.push_back(slot_);
    --r.live;
}

Object* Object::Lookup(std::uint32_t slot, std::uint32_t generation) {
    const Registry& r = Reg();
    if (slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

std::size_t Object::LiveCount() { return Reg().live; }

}  // namespace engine
