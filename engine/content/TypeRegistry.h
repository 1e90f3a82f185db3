#pragma once
// Every component class that content can name: its class name, how to make one and the
// schema of its fields (names, declared order, declared defaults).
//
//   void GameManager::Describe(ClassBuilder<GameManager>& b) {
//       b.Field("godMode", &GameManager::godMode).Field("platformId", &GameManager::platformId);
//   }
//   registry.Add<GameManager>("GameManager");
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Field.h"
#include "engine/core/Component.h"

namespace engine {

struct ClassInfo {
    std::string name;
    std::string baseName;  // registered base class whose fields come first, or ""
    Schema schema;
    std::uint8_t hooks = 0;
    std::function<std::unique_ptr<Component>()> create;
    // The declared defaults, read off a fresh instance.
    Json Defaults() const;
};

class TypeRegistry;

template <typename T>
class ClassBuilder {
public:
    ClassBuilder(TypeRegistry& registry, ClassInfo& info) : registry_(registry), info_(info) {}

    template <typename C, typename M>
    ClassBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the class or a base");
        info_.schema.fields.push_back(MakeField<M>(std::move(name), [member](void* self) -> M* {
            return &(static_cast<C*>(static_cast<Component*>(self))->*member);
        }));
        return *this;
    }
    // Takes the fields of a registered base class first, in its declared order.
    template <typename B>
    ClassBuilder& Base(const std::string& baseName);

private:
    TypeRegistry& registry_;
    ClassInfo& info_;
};

template <typename T>
concept DescribedComponent = requires(ClassBuilder<T>& b) { T::Describe(b); };

class TypeRegistry {
public:
    static TypeRegistry& Global();

    template <typename T>
    ClassInfo& Add(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        info->schema.name = name;
        info->hooks = HooksOf<T>();
        ClassInfo* raw = info.get();
        info->create = [raw]() -> std::unique_ptr<Component> {
            auto c = std::make_unique<T>();
            c->SetClassName(&raw->name);
            return c;
        };
        if constexpr (DescribedComponent<T>) {
            ClassBuilder<T> b(*this, *info);
            T::Describe(b);
        }
        auto& slot = classes_[name];
        slot = std::move(info);
        return *slot;
    }
    // An older class name that level files may still use.
    void Alias(const std::string& oldName, const std::string& name) { aliases_[oldName] = name; }

    const ClassInfo* Find(const std::string& name) const;
    std::vector<const ClassInfo*> All() const;
    // Makes a component of the class with its declared defaults, or null for an unknown class.
    std::unique_ptr<Component> Create(const std::string& name, std::uint8_t* hooks) const;

private:
    std::map<std::string, std::unique_ptr<ClassInfo>> classes_;
    std::map<std::string, std::string> aliases_;
};

template <typename T>
template <typename B>
ClassBuilder<T>& ClassBuilder<T>::Base(const std::string& baseName) {
    static_assert(std::is_base_of_v<B, T>);
    const ClassInfo* base = registry_.Find(baseName);
    if (base) {
        for (const FieldInfo& f : base->schema.fields) info_.schema.fields.push_back(f);
        info_.baseName = baseName;
    }
    return *this;
}

}  // namespace engine
