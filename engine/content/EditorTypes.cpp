/*
 * Walks the registered classes and turns each schema into a JSON type description, with the class
 * defaults as member values. Enums and nested records are emitted the first time a field needs
 * them, so they come before the class that refers to them by name. The list, the id counter and
 * the set of finished names are shared through the whole walk.
 */
#include "engine/content/EditorTypes.h"

#include <cstdio>
#include <map>
#include <set>

namespace engine {

namespace {
struct Exporter {
    Json types = Json::array();
    int nextId = 1;
    // Keys start with "enum:" or "class:", so an enum and a class of the same name do not block
    // each other.
    std::set<std::string> done;

    // The editor's own property types for ours; the rest are texts holding JSON.
    static std::string EditorType(const FieldInfo& f) {
        if (f.kind == "bool" || f.kind == "int" || f.kind == "float" || f.kind == "string" || f.kind == "color") return f.kind;
        if (f.kind == "template" || f.kind == "sprite" || f.kind == "sound" || f.kind == "animation") return "file";
        return "string";
    }
    static Json EditorValue(const FieldInfo& f, const Json& v) {
        std::string t = EditorType(f);
        if (t == "color" && v.is_array() && v.size() == 4) {
            auto byte = [](const Json& x) {
                // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, or 80 in hex. Values
                // outside 0..1 are clamped, which keeps each part at two digits and the text
                // within its ten characters.
                int b = static_cast<int>(x.get<float>() * 255.0f + 0.5f);
                return b < 0 ? 0 : b > 255 ? 255 : b;
            };
            char text[10];
            // Alpha moves to the front: [1, 0.5, 0, 1] gives #ffff8000.
            std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(v[3]), byte(v[0]), byte(v[1]), byte(v[2]));
            return std::string(text);  // the editor writes #aarrggbb
        }
        // Vectors, lists and layer masks end up here as JSON text.
        if (t == "string" && !v.is_string()) return v.is_null() ? Json("") : Json(v.dump());
        if (v.is_null()) return t == "file" ? Json("") : Json();
        return v;
    }
    void Enum(const EnumInfo& e) {
        if (!done.insert("enum:" + e.typeName()).second) return;
        Json values = Json::array();
        for (const auto& m : e.members()) values.push_back(m.name);
        types.push_back({{"id", nextId++}, {"name", e.typeName()}, {"type", "enum"}, {"storageType", "string"},
                         {"values", values}, {"valuesAsFlags", false}});
    }
    void Class(const std::string& name, const Schema& schema, const Json& defaults, bool isObject) {
        if (!done.insert("class:" + name).second) return;
        Json members = Json::array();
        for (const FieldInfo& f : schema.fields) {
            Json d = defaults.contains(f.name) ? defaults[f.name] : Json();
            Json m = {{"name", f.name}};
            if (f.enumInfo) {
                Enum(*f.enumInfo);
                m["type"] = "string";
                m["propertyType"] = f.enumInfo->typeName();
                m["value"] = d.is_string() ? d : Json("");
            } else if (f.record) {
                // The recursion adds the record's own type and takes its id before this class
                // does.
                Class(f.record->name, *f.record, d.is_object() ? d : Json::object(), false);
                m["type"] = "class";
                m["propertyType"] = f.record->name;
                m["value"] = Json::object();
            } else {
                m["type"] = EditorType(f);
                m["value"] = EditorValue(f, d);
            }
            members.push_back(m);
        }
        Json t = {{"id", nextId++}, {"name", name}, {"type", "class"}, {"members", members}, {"color", "#ff7a9fd0"},
                  {"useAs", isObject ? Json::array({"property", "object"}) : Json::array({"property"})}};
        types.push_back(t);
    }
};
}  // namespace

Json EditorTypes::Export(const TypeRegistry& registry) {
    Exporter e;
    for (const ClassInfo* c : registry.All()) e.Class(c->name, c->schema, c->Defaults(), true);
    return e.types;
}

}  // namespace engine
