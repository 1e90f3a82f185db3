#pragma once
// How managers and screens are reached: a class-wide `instance` that is never empty while
// the class's object template exists.
//   1. a live cached object is returned (unless the class searches every time);
//   2. else the loaded scenes are searched;
//   3. else the template is instantiated at the origin;
//   4. the object is kept across scene changes.
// On creation each such object calls IsDuplicate and, when another one is cached, destroys
// its own scene object: a duplicate placed in a new scene gives way to the survivor.
#include <functional>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

enum class SingletonLookup { Cached, SearchEveryTime };

template <typename T>
struct SingletonSource {
    const char* resourcePath = nullptr;    // the template to instantiate
    std::function<T*()> make;              // or made by code (no template)
    std::function<void(T&)> afterCreate;   // run on a freshly made one only
    SingletonLookup lookup = SingletonLookup::Cached;
};

template <typename T>
T* LazyInstance(engine::Ref<T>& cache, const SingletonSource<T>& source) {
    if (source.lookup == SingletonLookup::Cached) {
        if (T* live = cache.Get(); live && !live->IsDestroying() && !live->gameObject()->IsDestroying()) return live;
    }
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    T* found = world->FindObjectOfType<T>();
    if (!found) {
        if (source.make) {
            found = source.make();
        } else if (source.resourcePath) {
            engine::GameObject* go = engine::Resources::Instantiate(source.resourcePath);
            found = go ? go->GetComponent<T>() : nullptr;
            if (go && !found)
                engine::Log::Error("The template \"", source.resourcePath, "\" has no ", engine::DemangledName(typeid(T)));
        }
        // A new one that met a live cached one (switched off, so the search missed it) gave
        // way on creation: the cached one stays the instance.
        if (found && found->gameObject()->IsDestroying()) return cache.Get();
        if (found && source.afterCreate) source.afterCreate(*found);
    }
    if (!found) return nullptr;
    cache = found;
    world->DontDestroyOnLoad(found->gameObject());
    return found;
}

// Another live object already holds the class-wide instance.
template <typename T>
bool IsDuplicate(const engine::Ref<T>& cache, const T* self) {
    const T* live = cache.Get();
    return live && live != self;
}

}  // namespace game
