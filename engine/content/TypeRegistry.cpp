#include "engine/content/TypeRegistry.h"

namespace engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

const ClassInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = classes_.find(name);
    if (it == classes_.end()) {
        auto alias = aliases_.find(name);
        if (alias == aliases_.end()) return nullptr;
        it = classes_.find(alias->second);
        if (it == classes_.end()) return nullptr;
    }
    return it->second.get();
}

std::vector<const ClassInfo*> TypeRegistry::All() const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : classes_) out.push_back(info.get());
    return out;
}

std::unique_ptr<Component> TypeRegistry::Create(const std::string& name, std::uint8_t* hooks) const {
    const ClassInfo* info = Find(name);
    if (!info) return nullptr;
    if (hooks) *hooks = info->hooks;
    return info->create();
}

Json ClassInfo::Defaults() const {
    std::unique_ptr<Component> fresh = create();
    return schema.WriteObject(fresh.get());
}

}  // namespace engine
