#pragma once
// The root of everything the engine tracks by identity: game objects and components.
// Each live object holds a slot in a process-wide registry; a weak reference keeps
// (slot, generation) and reads as empty once the object is destroyed.
#include <cstdint>
#include <string>

namespace engine {

using InstanceId = int;
class World;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Stable for the object's whole life and never reused in one run.
    InstanceId GetInstanceID() const { return instanceId_; }
    // Destroy was asked for (it takes effect at the end of the frame or after its delay).
    bool IsDestroying() const { return destroying_; }

    std::uint32_t RegistrySlot() const { return slot_; }
    std::uint32_t RegistryGeneration() const { return generation_; }

    // Resolves a (slot, generation) pair; null once that object is gone. Every weak reference
    // read comes here, so it is inline.
    static Object* Lookup(std::uint32_t slot, std::uint32_t generation) {
        if (slot >= slotsUsed_) return nullptr;
        const std::uintptr_t word = slotPages_[slot >> SlotPageBits][slot & (SlotPageSize - 1)];
        if (word & 1u) return nullptr;  // a free slot
        Object* o = reinterpret_cast<Object*>(word);
        return o->generation_ == generation ? o : nullptr;
    }
    static std::size_t LiveCount();

private:
    // The registry of live objects: one word a slot, the object or (odd) the generation its
    // next object will get, in pages that never move. Slot 0 stays empty.
    static constexpr std::uint32_t SlotPageBits = 10;
    static constexpr std::uint32_t SlotPageSize = 1u << SlotPageBits;
    static inline std::uintptr_t** slotPages_ = nullptr;
    static inline std::uint32_t slotsUsed_ = 0;
    friend struct ObjectRegistry;
    // Takes the next instance id, as if made now: a scene made ahead of its load numbers its
    // objects as the same scene made in its load's frame would.
    void RenewInstanceId();

    InstanceId instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;

protected:
    friend class World;
    friend class GameObject;
    // Last, so the classes built on this one put their own small fields in the spare bytes after it.
    bool destroying_ = false;
};

}  // namespace engine
