/*
 * Describes the engine's registered classes and its templates as JSON type lists for a map editor.
 * Export walks the registry and writes class and enum entries through one Exporter, which hands
 * out ids and remembers what is done. ExportObjectTypes instead walks the template files and gives
 * each a flat property list, made from class defaults with the template's own fields laid over
 * them. Both take their value conversions from Exporter, so a field looks the same in either list.
 */
#include "engine/content/EditorTypes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"

namespace engine {

namespace {
// Collects the entries of one export. Enums and records that a class uses are appended before the
// class itself, because Class visits its fields before it adds its own entry.
struct Exporter {
    Json types = Json::array();
    int nextId = 1;
    // Keys carry "enum:" or "class:" in front, so an enum and a class of the same name do not
    // block each other.
    std::set<std::string> done;

    // The editor's own property types for ours; the rest are texts holding JSON.
    static std::string EditorType(const FieldInfo& f) {
        if (f.kind == "bool" || f.kind == "int" || f.kind == "float" || f.kind == "string" || f.kind == "color") return f.kind;
        if (f.kind == "template" || f.kind == "sprite" || f.kind == "sound" || f.kind == "animation") return "file";
        if (f.kind == "object") return "object";  // another object of the map, by its id
        return "string";
    }
    // Turns a default into the form its editor type expects. Values of kinds without an editor
    // type become compact JSON text, so [1,2] is written as "[1,2]", and null becomes an empty
    // text.
    static Json EditorValue(const FieldInfo& f, const Json& v) {
        std::string t = EditorType(f);
        if (t == "color" && v.is_array() && v.size() == 4) {
            auto byte = [](const Json& x) {
                // Adding 0.5 rounds to the nearest step: 0.5 gives 128. The clamp keeps each part
                // within two hex digits.
                int b = static_cast<int>(x.get<float>() * 255.0f + 0.5f);
                return b < 0 ? 0 : b > 255 ? 255 : b;
            };
            // Room for '#', eight hex digits and the terminator. The list [1, 0.5, 0, 1] becomes
            // #ffff8000, with alpha moved to the front.
            char text[10];
            std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(v[3]), byte(v[0]), byte(v[1]), byte(v[2]));
            return std::string(text);  // the editor writes #aarrggbb
        }
        if (t == "object") return 0;  // none: a template's references are to its own children
        if (t == "string" && !v.is_string()) return v.is_null() ? Json("") : Json(v.dump());
        if (v.is_null()) return t == "file" ? Json("") : Json();
        return v;
    }
    // A member's name; a default that names no member (a zero no member has) is shown as the
    // first member, since the editor refuses a value outside the list.
    static Json EnumValue(const EnumInfo& e, const Json& v) {
        if (v.is_string())
            for (const auto& m : e.members())
                if (m.name == v.get<std::string>()) return v;
        return e.members().empty() ? Json("") : Json(e.members().front().name);
    }
    void Enum(const EnumInfo& e) {
        // Insert reports false for a name seen before, so an enum shared by several fields is
        // written once.
        if (!done.insert("enum:" + e.typeName()).second) return;
        Json values = Json::array();
        for (const auto& m : e.members()) values.push_back(m.name);
        types.push_back({{"id", nextId++}, {"name", e.typeName()}, {"type", "enum"}, {"storageType", "string"},
                         {"values", values}, {"valuesAsFlags", false}});
    }
    void Class(const std::string& name, const Schema& schema, const Json& defaults, bool isObject) {
        // The name is marked before the fields are visited, which also ends the recursion if a
        // record leads back to itself.
        if (!done.insert("class:" + name).second) return;
        Json members = Json::array();
        for (const FieldInfo& f : schema.fields) {
            Json d = defaults.contains(f.name) ? defaults[f.name] : Json();
            Json m = {{"name", f.name}};
            if (f.enumInfo) {
                Enum(*f.enumInfo);
                m["type"] = "string";
                m["propertyType"] = f.enumInfo->typeName();
                m["value"] = EnumValue(*f.enumInfo, d);
            } else if (f.record) {
                // A record gets its own class entry, usable as a property but not as an object.
                Class(f.record->name, *f.record, d.is_object() ? d : Json::object(), false);
                m["type"] = "class";
                m["propertyType"] = f.record->name;
                // Left empty because the member values are listed in the record's own class entry.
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

namespace {

// `over` laid on `base`, records field by field.
void Overlay(Json& base, const Json& over) {
    // Only two objects are merged; anything else, lists included, is replaced whole.
    // {"a":{"x":1,"y":2}} overlaid with {"a":{"x":5}} gives {"a":{"x":5,"y":2}}. A key new to the
    // base starts as null and so takes the overlaid value.
    if (!base.is_object() || !over.is_object()) {
        base = over;
        return;
    }
    for (const auto& [k, v] : over.items()) Overlay(base[k], v);
}

// Flattens nested records into dotted names such as walkOnGroundStateData.speed, the key form
// ApplyOverride takes. The prefix grows with each level, while qualifier and taken stay those of
// the component.
void Properties(const Schema& schema, const Json& values, const std::string& prefix, const std::string& qualifier,
                const std::set<std::string>& taken, Json& out) {
    for (const FieldInfo& f : schema.fields) {
        const Json v = values.is_object() && values.contains(f.name) ? values[f.name] : Json();
        if (f.record) {
            Properties(*f.record, v, prefix + f.name + ".", qualifier, taken, out);
            continue;
        }
        // The loader gives an unqualified name to the first component that has the field.
        const std::string top = prefix.empty() ? f.name : prefix.substr(0, prefix.find('.'));
        // If an earlier component already has a health field, this one is written as
        // EnemyGameObject.health.
        const std::string name = (taken.count(top) ? qualifier + "." : "") + prefix + f.name;
        Json p = {{"name", name}};
        if (f.enumInfo) {
            p["type"] = "string";
            p["value"] = Exporter::EnumValue(*f.enumInfo, v);
        } else {
            p["type"] = Exporter::EditorType(f);
            p["value"] = Exporter::EditorValue(f, v);
        }
        out.push_back(std::move(p));
    }
}

// Builds the entry of one template, or returns nullopt with the reason in error, which must not be
// null. One unregistered component class refuses the whole template, so no partial property list
// comes out.
std::optional<Json> ObjectType(const TypeRegistry& registry, const std::string& path, std::string* error) {
    std::shared_ptr<const Json> t = Resources::LoadTemplate(path, error);
    if (!t) return std::nullopt;
    Json properties = Json::array();
    std::set<std::string> taken;  // first-level field names an earlier component has
    if (t->contains("components") && (*t)["components"].is_array()) {
        for (const Json& c : (*t)["components"]) {
            const std::string type = c.is_object() && c.contains("type") && c["type"].is_string() ? c["type"].get<std::string>() : "";
            const ClassInfo* info = registry.Find(type);
            if (!info) {
                *error = ContentPaths::TemplateFile(path) + ": component \"" + type + "\" is no registered class";
                return std::nullopt;
            }
            // Starts from the class defaults, so fields the template does not mention are still
            // listed with a value.
            Json values = info->Defaults();
            if (c.contains("fields")) Overlay(values, c["fields"]);
            Properties(info->schema, values, "", info->name, taken, properties);
            // Done after Properties, otherwise a component would find its own fields taken and
            // qualify all of them.
            for (const FieldInfo& f : info->schema.fields) taken.insert(f.name);
        }
    }
    return Json{{"name", path}, {"color", "#ff7a9fd0"}, {"properties", properties}};
}

}  // namespace

// A template that cannot be described is left out and its reason added to errors, if given; the
// others are still exported.
Json EditorTypes::ExportObjectTypes(const TypeRegistry& registry, std::vector<std::string>* errors) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(ContentPaths::Root()) / "Resources";
    std::vector<std::string> paths;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of an exception, and a
    // failed step ends the walk with the paths found so far.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Resources/Enemies/Skeleton.json becomes Enemies/Skeleton, with forward slashes on each
        // platform, the form in which entries name a template.
        std::string rel = it->path().lexically_relative(root).replace_extension().generic_string();
        paths.push_back(std::move(rel));
    }
    // Directory order is unspecified; sorting keeps the output the same from run to run.
    std::sort(paths.begin(), paths.end());
    Json types = Json::array();
    for (const std::string& path : paths) {
        std::string error;
        if (std::optional<Json> t = ObjectType(registry, path, &error)) types.push_back(std::move(*t));
        else if (errors) errors->push_back(error);
    }
    return types;
}

Json EditorTypes::Export(const TypeRegistry& registry) {
    Exporter e;
    // One Exporter serves all classes, so ids run on and shared enums and records are not
    // repeated.
    for (const ClassInfo* c : registry.All()) e.Class(c->name, c->schema, c->Defaults(), true);
    return e.types;
}

}  // namespace engine
