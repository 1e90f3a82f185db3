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

    // Resolves a (slot, generation) pair; null once that object is gone.
    static Object* Lookup(std::uint32_t slot, std::uint32_t generation);
    static std::size_t LiveCount();

protected:
    friend class World;
    friend class GameObject;
    bool destroying_ = false;

private:
    InstanceId instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

}  // namespace engine
