#pragma once
// A piece of behaviour attached to one game object, with the engine's life-cycle hooks.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Which hooks a component class overrides, found at compile time so the frame loop
// only visits components that do something in that slot.
enum ComponentHook : std::uint8_t {
    HookUpdate = 1 << 0,
    HookLateUpdate = 1 << 1,
    HookFixedUpdate = 1 << 2,
};

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Timed routines on this component (see Routine.h).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // The class name the component was registered under, for logs and content errors.
    virtual const char* TypeName() const { return className_ ? className_->c_str() : "Component"; }
    void SetClassName(const std::string* name) { className_ = name; }

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    friend class ComponentIndex;
    friend class FrameHooks;
    void RefreshActive();  // recomputes activeAndEnabled_ and fires enable/disable hooks

    // Every object of a floor is made of components, so these are packed: the flags first
    // (in the spare bytes of the base), the index places in an array of their own.
    std::uint8_t hooks_ = 0;
    bool enabled_ : 1 = true;
    bool activeAndEnabled_ : 1 = false;
    bool awoken_ : 1 = false;
    bool started_ : 1 = false;
    bool startQueued_ : 1 = false;
    bool indexedAll_ : 1 = false;
    bool indexedActive_ : 1 = false;
    GameObject* gameObject_ = nullptr;
    const std::string* className_ = nullptr;
    // Where the component stands in the world's live index (ComponentIndex): one place per
    // type list it can join, made as the lists are built.
    struct IndexSlot {
        std::uint32_t serial;
        std::uint32_t pos[2];
    };
    IndexSlot* indexSlots_ = nullptr;
    int hookIndex_[3] = {-1, -1, -1};
    std::uint16_t indexSlotCount_ = 0;
    std::span<IndexSlot> Slots() const { return {indexSlots_, indexSlotCount_}; }
};

template <typename T>
constexpr std::uint8_t HooksOf() {
    std::uint8_t h = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= HookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= HookFixedUpdate;
    return h;
}

}  // namespace engine
