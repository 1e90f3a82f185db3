#pragma once
// Weak reference to a game object, a component or an interface a component implements.
// It never dangles: once the target is destroyed, Get() returns null.
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) { Set(target); }  // NOLINT: refs are made from pointers all the time
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { Set(other.Get()); }  // NOLINT
    Ref& operator=(T* target) {
        Set(target);
        return *this;
    }

    T* Get() const {
        if (generation_ == 0) return nullptr;
        Object* o = Object::Lookup(slot_, generation_);
        if (!o) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { slot_ = generation_ = 0; }
    // True if this was ever set to something (it may be gone since).
    bool WasSet() const { return generation_ != 0; }

private:
    void Set(T* target) {
        const Object* o = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = target;
        } else {
            o = dynamic_cast<const Object*>(target);
        }
        slot_ = o ? o->RegistrySlot() : 0;
        generation_ = o ? o->RegistryGeneration() : 0;
    }
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
