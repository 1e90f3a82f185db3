#pragma once
// Everything content and the game make by name: component classes (with the schema of their
// fields: names, declared order, declared defaults), records of tuning values, and plain
// classes such as behaviour states.
//
//   void GameManager::Describe(ClassBuilder<GameManager>& b) {
//       b.Field("godMode", &GameManager::godMode).Field("platformId", &GameManager::platformId);
//   }
//   registry.Add<GameManager>();              // registered as "GameManager"
//   registry.AddPlain<EnemyIdleState, EnemyState>();
//   auto state = registry.CreatePlain<EnemyState>("EnemyIdleState");
//
// The name is the class's own (namespaces left out), written nowhere else. A name registered
// twice is a hard error. A base named with `b.Base<B>()` is linked by type once every class
// is in, so its fields come first whatever order the classes were added in.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/Field.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"

namespace engine {

// "game::GameManager" -> "GameManager"; nested classes keep only their own name too.
std::string ShortClassName(const std::type_info& t);
template <typename T>
std::string ClassNameOf() {
    return ShortClassName(typeid(T));
}

enum class ClassKind { Component, Record, Plain };

struct ClassInfo {
    std::string name;
    ClassKind kind = ClassKind::Component;
    std::type_index type = typeid(void);
    const std::type_info* baseType = nullptr;  // a registered base whose fields come first
    std::string baseName;                     // that base's name once linked (or a label set by hand)
    Schema schema;                            // own fields after the base's, once linked
    std::vector<FieldInfo> ownFields;
    std::uint8_t hooks = 0;
    std::function<std::unique_ptr<Component>()> create;  // components
    std::type_index plainRoot = typeid(void);            // plain classes: the base they are made as
    std::function<std::shared_ptr<void>()> createPlain;
    // The declared defaults, read off a fresh instance (components).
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
        info_.ownFields.push_back(MakeField<M>(std::move(name), [member](void* self) -> M* {
            return &(static_cast<C*>(static_cast<Component*>(self))->*member);
        }));
        return *this;
    }
    // The field just added is a size: every number of it must be above zero.
    ClassBuilder& Positive() {
        MakePositive(info_.ownFields.back());
        return *this;
    }
    // Takes the fields of a registered base class first, in its declared order.
    template <typename B>
    ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        info_.baseType = &typeid(B);
        return *this;
    }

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
    ClassInfo& Add(const std::string& name = ClassNameOf<T>()) {
        static_assert(std::is_base_of_v<Component, T>);
        ClassInfo& info = Insert<T>(name, ClassKind::Component);
        info.hooks = HooksOf<T>();
        ClassInfo* raw = &info;
        info.create = [raw]() -> std::unique_ptr<Component> {
            auto c = std::make_unique<T>();
            c->SetClassName(&raw->name);
            return c;
        };
        if constexpr (DescribedComponent<T>) {
            ClassBuilder<T> b(*this, info);
            T::Describe(b);
        }
        return info;
    }
    // A record of tuning values (its fields come from its own Describe).
    template <DescribedRecord R>
    ClassInfo& AddRecord() {
        ClassInfo& info = Insert<R>(RecordSchemaOf<R>().name, ClassKind::Record);
        info.ownFields = RecordSchemaOf<R>().fields;
        return info;
    }
    // A plain class made by name as a shared `Root` (behaviour states and the like).
    template <typename T, typename Root>
    ClassInfo& AddPlain(const std::string& name = ClassNameOf<T>()) {
        static_assert(std::is_base_of_v<Root, T> && !std::is_abstract_v<T>);
        ClassInfo& info = Insert<T>(name, ClassKind::Plain);
        info.plainRoot = std::type_index(typeid(Root));
        info.createPlain = []() -> std::shared_ptr<void> { return std::shared_ptr<Root>(std::make_shared<T>()); };
        return info;
    }
    // An enumeration whose members each name a registered class (a state machine's states),
    // but for the members listed as naming none (a state machine's "Inactive").
    template <DescribedEnum E>
    void AddClassNamingEnum(std::vector<std::string> namingNone = {}) {
        classNamingEnums_.push_back({&EnumInfoOf<E>(), std::move(namingNone)});
    }
    // An older class name that level files may still use.
    void Alias(const std::string& oldName, const std::string& name) { aliases_[oldName] = name; }

    const ClassInfo* Find(std::string_view name) const;
    // The classes of one kind, by name.
    std::vector<const ClassInfo*> All(ClassKind kind = ClassKind::Component) const;
    // Makes a component of the class with its declared defaults, or null for an unknown class.
    std::unique_ptr<Component> Create(const std::string& name, std::uint8_t* hooks) const;
    // Makes a plain class registered as a `Root`, or null for an unknown name or another root.
    template <typename Root>
    std::shared_ptr<Root> CreatePlain(const std::string& name) const {
        const ClassInfo* info = Find(name);
        if (!info || info->kind != ClassKind::Plain || info->plainRoot != std::type_index(typeid(Root))) return nullptr;
        return std::static_pointer_cast<Root>(info->createPlain());
    }
    // "Enumeration X: member Y names no registered class", one line per member that doesn't.
    std::vector<std::string> CheckClassNamingEnums() const;

    // Links bases by type. Done on the first look-up after classes were added; a base that was
    // never registered is a hard error.
    void Link() const;

private:
    template <typename T>
    ClassInfo& Insert(const std::string& name, ClassKind kind) {
        if (classes_.count(name) || aliases_.count(name))
            throw std::logic_error("The class name \"" + name + "\" is registered twice");
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        info->schema.name = name;
        info->kind = kind;
        info->type = std::type_index(typeid(T));
        ClassInfo& ref = *info;
        classes_[name] = std::move(info);
        byType_[ref.type] = &ref;
        linked_ = false;
        return ref;
    }

    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes_;  // found by any text, copying none
    std::map<std::type_index, ClassInfo*> byType_;
    std::map<std::string, std::string, std::less<>> aliases_;
    struct ClassNamingEnum {
        const EnumInfo* info;
        std::vector<std::string> namingNone;
    };
    std::vector<ClassNamingEnum> classNamingEnums_;
    mutable bool linked_ = true;
};

}  // namespace engine
