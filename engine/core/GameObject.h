#pragma once
// A scene object: name, tag, layer, active flag, a transform and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InternedString.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
    // First, in the spare bytes of the base: a floor has thousands of objects.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool underConstruction_ = false;  // created inside a construction scope: wakes when it ends
    bool prepared_ = false;  // part of a scene made ahead of its load: nothing of the world knows it yet

public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    InternedString tag = UntaggedTag();
    int layer = 0;

private:
    int routineCount_ = 0;

public:

    Transform* transform() const { return transform_; }
    World& world() const { return *world_; }
    // The scene of the object's root.
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }

    // Interned once, not on every object made.
    static const InternedString& UntaggedTag();

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), HooksOf<T>());
        return raw;
    }
    // Adds a component made elsewhere (the content registry makes them by class name).
    Component* AddComponent(std::unique_ptr<Component> component, std::uint8_t hooks);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    // Self first, then children depth first; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class RoutineScheduler;
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->template CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c, std::uint8_t hooks);
    void OnHierarchyActiveChanged();  // recomputes this subtree after a change above or here
    void RemoveComponent(const Component& c);  // frees it

    World* world_;
    Scene* scene_ = nullptr;  // meaningful on roots
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t worldIndex_ = 0;
};

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
