/*
 * Looks up classes by name and completes their schemas on demand. Registering a class marks the
 * registry unlinked; the next Find or All calls Link, which puts the inherited fields in front of
 * each class's own. Create and CheckClassNamingEnums go through Find, so they see linked classes
 * too.
 */
#include "engine/content/TypeRegistry.h"

#include <algorithm>
#include <functional>
#include <set>

namespace engine {

std::string ShortClassName(const std::type_info& t) {
    std::string full = DemangledName(t);
    // Drop the namespaces and enclosing classes, but not what sits inside template brackets.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char ch = full[i];
        if (ch == '<') ++depth;
        if (ch == '>') --depth;
        // For "game::Pool<game::Enemy>" the start moves to 6, past the first "::"; the one inside
        // the brackets is at depth 1 and is ignored, which leaves "Pool<game::Enemy>".
        if (depth == 0 && ch == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Link() const {
    if (linked_) return;
    linked_ = true;
    std::set<const ClassInfo*> done;
    std::function<void(ClassInfo&, int)> link = [&](ClassInfo& c, int depth) {
        if (done.count(&c)) return;
        // Stops a circle of bases, which would otherwise recurse without end; it also limits a
        // real chain of bases to 64 steps.
        if (depth > 64) throw std::logic_error("The class \"" + c.name + "\" is its own base");
        std::vector<FieldInfo> fields;
        if (c.baseType) {
            auto it = byType_.find(std::type_index(*c.baseType));
            if (it == byType_.end())
                throw std::logic_error("The class \"" + c.name + "\" names a base that is not registered (" +
                                       ShortClassName(*c.baseType) + ")");
            ClassInfo& base = *it->second;
            // The base must be linked first, since its finished field list, with all it inherits,
            // is copied next.
            link(base, depth + 1);
            fields = base.schema.fields;
            c.baseName = base.name;
        }
        fields.insert(fields.end(), c.ownFields.begin(), c.ownFields.end());
        // Rebuilt from ownFields each time, so linking again after a late registration does not
        // double the inherited fields.
        c.schema.fields = std::move(fields);
        done.insert(&c);
    };
    for (const auto& [name, info] : classes_) link(*info, 0);
}

const ClassInfo* TypeRegistry::Find(std::string_view name) const {
    Link();
    auto it = classes_.find(name);
    if (it == classes_.end()) {
        auto alias = aliases_.find(name);
        if (alias == aliases_.end()) return nullptr;
        // An alias is followed one step: it must name a registered class, not another alias.
        it = classes_.find(alias->second);
        if (it == classes_.end()) return nullptr;
    }
    return it->second.get();
}

std::vector<const ClassInfo*> TypeRegistry::All(ClassKind kind) const {
    Link();
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : classes_)
        if (info->kind == kind) out.push_back(info.get());
    return out;
}

std::unique_ptr<Component> TypeRegistry::Create(const std::string& name, std::uint8_t* hooks) const {
    const ClassInfo* info = Find(name);
    if (!info || info->kind != ClassKind::Component) return nullptr;
    if (hooks) *hooks = info->hooks;
    return info->create();
}

std::vector<std::string> TypeRegistry::CheckClassNamingEnums() const {
    std::vector<std::string> errors;
    for (const ClassNamingEnum& e : classNamingEnums_)
        for (const EnumInfo::Member& m : e.info->members()) {
            bool exempt = std::find(e.namingNone.begin(), e.namingNone.end(), m.name) != e.namingNone.end();
            if (!exempt && !Find(m.name))
                errors.push_back("Enumeration " + e.info->typeName() + ": member " + m.name +
                                 " names no registered class");
        }
    return errors;
}

Json ClassInfo::Defaults() const {
    // Records and plain classes have no component to make, so they give an empty object.
    if (!create) return Json::object();
    std::unique_ptr<Component> fresh = create();
    return schema.WriteObject(fresh.get());
}

}  // namespace engine
