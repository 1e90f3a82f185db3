#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {

// Every component and object of a floor holds a slot, so the table stays small: pages that
// are added as needed, instead of one array that doubles (and keeps half of it spare).
struct ObjectRegistry {
    std::vector<std::unique_ptr<std::uintptr_t[]>> pages;
    std::vector<std::uintptr_t*> pageTable;  // what Lookup reads
    std::vector<std::uint32_t> free;
    InstanceId nextId = 1;
    std::size_t live = 0;

    static std::uintptr_t FreeWord(std::uint32_t nextGeneration) {
        return (static_cast<std::uintptr_t>(nextGeneration) << 1) | 1u;
    }
    static std::uintptr_t& At(std::uint32_t slot) {
        return Object::slotPages_[slot >> Object::SlotPageBits][slot & (Object::SlotPageSize - 1)];
    }
    std::uint32_t NewSlot() {
        if (Object::slotsUsed_ == 0) Object::slotsUsed_ = 1;  // slot 0 stays empty: a zeroed reference is empty
        const std::uint32_t slot = Object::slotsUsed_;
        if ((slot >> Object::SlotPageBits) >= pages.size()) {
            pages.push_back(std::make_unique<std::uintptr_t[]>(Object::SlotPageSize));
            for (std::uint32_t i = 0; i < Object::SlotPageSize; ++i) pages.back()[i] = FreeWord(1);
            pageTable.push_back(pages.back().get());
            Object::slotPages_ = pageTable.data();
        }
        ++Object::slotsUsed_;
        return slot;
    }
};

namespace {
// Never freed: an object that outlives the statics (one held by another static) still
// leaves its slot in a table that is there.
ObjectRegistry& Reg() {
    static ObjectRegistry* r = new ObjectRegistry;
    return *r;
}
}  // namespace

void Object::RenewInstanceId() { instanceId_ = Reg().nextId++; }

Object::Object() {
    ObjectRegistry& r = Reg();
    instanceId_ = r.nextId++;
    if (!r.free.empty()) {
        slot_ = r.free.back();
        r.free.pop_back();
    } else {
        slot_ = r.NewSlot();
    }
    std::uintptr_t& word = ObjectRegistry::At(slot_);
    generation_ = static_cast<std::uint32_t>(word >> 1);
    if (generation_ == 0) generation_ = 1;  // 0 is the empty reference
    word = reinterpret_cast<std::uintptr_t>(this);
    ++r.live;
}

Object::~Object() {
    ObjectRegistry& r = Reg();
    const std::uint32_t next = generation_ + 1;
    ObjectRegistry::At(slot_) = ObjectRegistry::FreeWord(next == 0 ? 1 : next);
    r.free.push_back(slot_);
    --r.live;
}

std::size_t Object::LiveCount() { return Reg().live; }

}  // namespace engine
