/*
 * Keeps an object's components, its effective active state and the world's records in step. A
 * component enters through Attach, which stores it before the world hears of it or a hook runs. A
 * switch of the active flag travels down the subtree, each object working from the state its
 * parent has just stored.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

const InternedString& GameObject::UntaggedTag() {
    static const InternedString untagged("Untagged");
    return untagged;
}

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
    auto t = std::unique_ptr<Transform>(new Transform());
    t->gameObject_ = this;
    // The transform bypasses Attach, so it is marked awoken here with no Awake call.
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    OnHierarchyActiveChanged();
}

void GameObject::OnHierarchyActiveChanged() {
    Transform* p = transform_->parent();
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    // The walk ends where nothing changes: switching on a child of an inactive parent still gives
    // false, so its subtree is left alone.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!prepared_) world_->Reindex(*this);
    if (!now && routineCount_ > 0) world_->routines().StopAllOf(*this);
    if (!underConstruction_) {
        if (now) {
            world_->Wake(*this);
        } else {
            // Walked by index with the size read each time, since a hook may add a component and
            // reallocate the vector.
            for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshActive();
        }
    }
    // Children follow; copy, since hooks may reparent.
    std::vector<Transform*> kids = transform_->children();
    for (Transform* c : kids) c->gameObject()->OnHierarchyActiveChanged();
}

void GameObject::Attach(std::unique_ptr<Component> c, std::uint8_t hooks) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->hooks_ = hooks;
    components_.push_back(std::move(c));
    if (!prepared_) {  // a scene made ahead registers its components when its load lands
        world_->hooks_.Register(*raw);
        world_->Reindex(*raw);
    }
    if (!underConstruction_ && activeInHierarchy_ && !IsDestroying()) {
        raw->awoken_ = true;
        raw->Awake();
        // Follows Awake so the enable hook finds the component already set up.
        raw->RefreshActive();
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component* raw = component.get();
    Attach(std::move(component), hooks);
    return raw;
}

void GameObject::RemoveComponent(const Component& c) {
    // Only this one: others flagged in the same frame still have their hooks to run.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const std::unique_ptr<Component>& owned) { return owned.get() == &c; });
    if (it != components_.end()) components_.erase(it);
}

}  // namespace engine
