/*
 * Turns JSON entries into game objects. An entry with a "template" key is built from that template
 * and then has its own pose, overrides and children laid on top; a plain one is built directly
 * from its keys. Nested entries recurse through the same methods, which pass the file and object
 * path along for messages. Problems are gathered in a list, and an object can come back partly
 * built, so a caller has to look at the errors and not just at the pointer. References put off
 * through Defer wait for ResolveDeferred.
 */
#include "engine/content/ContentBuild.h"

#include <set>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int MaxTemplateNesting = 16;  // a template that contains itself stops here

const std::set<std::string>& PlainKeys() {
    static const std::set<std::string> keys{"name", "tag", "layer", "active", "position", "rotation",
                                            "scale", "components", "children"};
    return keys;
}
// An instance takes "overrides" where a plain entry takes "components": it can change fields of
// the template's components but not list new ones.
const std::set<std::string>& InstanceKeys() {
    static const std::set<std::string> keys{"template", "name", "tag", "layer", "active", "position",
                                            "rotation", "scale", "overrides", "children"};
    return keys;
}

// An entry's "name" when it is a text; one of another type is reported where the entry is built.
std::string NameOf(const Json& entry, const std::string& fallback) {
    return entry.is_object() && entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>()
                                                                                   : fallback;
}

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// The class and its registered bases, nearest first.
bool IsOrDerivesFrom(const TypeRegistry& reg, const std::string& className, const std::string& wanted) {
    // Comparing baseName as well lets a base match by name even when it isn't registered itself;
    // the walk ends at the first class without a base or not found.
    for (const ClassInfo* c = reg.Find(className); c; c = c->baseName.empty() ? nullptr : reg.Find(c->baseName))
        if (c->name == wanted || c->baseName == wanted) return true;
    return false;
}
}  // namespace

// Leaves out the parts that are empty. File "a.json", object "A/B" and field "X.y" give: a.json:
// object "A/B": field "X.y": message.
std::string ContentErrorText(const std::string& file, const std::string& objectPath, const std::string& field,
                             const std::string& message) {
    // Names come from the file too: a damaged one is quoted short.
    std::string out = file.empty() ? std::string("(content)") : file;
    if (!objectPath.empty()) out += ": object \"" + ShortText(objectPath, 160) + "\"";
    if (!field.empty()) out += ": field \"" + ShortText(field, 160) + "\"";
    return out + ": " + message;
}

ContentBuild::ContentBuild(World& world, Scene* scene, const TypeRegistry& registry)
    : world_(world), scene_(scene), registry_(registry) {}

void ContentBuild::AddError(std::string message) { errors_.push_back(std::move(message)); }

// Doesn't empty the list, so a second call logs the same errors again.
void ContentBuild::LogErrors() const {
    for (const std::string& e : errors_) Log::Error(e);
}

void ContentBuild::Defer(const FieldContext& where, std::function<void(const FieldContext&)> resolve) {
    // Each record has its own heap allocation, because its context points at strings inside the
    // record: those addresses must hold while the list grows and is moved.
    auto d = std::make_unique<Deferred>();
    d->file = where.file ? *where.file : std::string();
    d->objectPath = where.objectPath ? *where.objectPath : std::string();
    d->where = where;
    d->where.file = &d->file;  // the borrowed names are gone by the time it resolves
    d->where.objectPath = &d->objectPath;
    d->resolve = std::move(resolve);
    deferred_.push_back(std::move(d));
}

void ContentBuild::ResolveDeferred() {
    // The list is taken out before the loop, so a resolver may call Defer again without disturbing
    // the iteration; what it adds waits for the next call.
    std::vector<std::unique_ptr<Deferred>> pending = std::move(deferred_);
    deferred_.clear();
    for (const auto& d : pending) d->resolve(d->where);
}

// With a base, the path is looked up below it, and an empty path or "." is the base itself.
// Without one, the first segment names a root object of the scene, and an empty path finds
// nothing.
GameObject* ContentBuild::FindObject(GameObject* base, const std::string& path) const {
    if (base) {
        if (path.empty() || path == ".") return base;
        Transform* t = base->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    if (!scene_ || path.empty()) return nullptr;
    // "Canvas/Panel/Title" splits into the root "Canvas" and the rest "Panel/Title"; "Canvas"
    // alone leaves the rest empty. Of several roots with the same name, the first that has the
    // rest below it wins.
    std::string first = path.substr(0, path.find('/'));
    std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : std::string();
    for (GameObject* root : world_.RootObjects(scene_)) {
        if (root->IsDestroying() || root->name != first) continue;
        if (rest.empty()) return root;
        if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
    }
    return nullptr;
}

// Null means that no object came of this entry. An object that is returned may still have errors
// recorded against its pose, components, overrides or children.
GameObject* ContentBuild::BuildEntry(const Json& entry, Transform* parent, const std::string& file,
                                     const std::string& parentPath) {
    if (!entry.is_object()) {
        AddError(ContentErrorText(file, parentPath, "", "an object entry must be a JSON object, found " +
                                                            JsonKindName(entry)));
        return nullptr;
    }
    if (!entry.contains("template")) {
        std::string name = NameOf(entry, "GameObject");
        // A plain entry in a scene file refers to scene objects; one in a template to its tree.
        return BuildPlain(entry, parent, file, JoinPath(parentPath, name), nullptr, false);
    }
    const Json& t = entry["template"];
    // Without a name of its own, the instance goes by its template's path in messages.
    std::string path = JoinPath(parentPath, NameOf(entry, t.is_string() ? t.get<std::string>() : "?"));
    for (const auto& [key, value] : entry.items()) {
        if (!InstanceKeys().count(key)) {
            AddError(ContentErrorText(file, path, "", "unknown key \"" + ShortText(key) + "\" in a template instance"));
            return nullptr;
        }
    }
    if (!t.is_string()) {
        AddError(ContentErrorText(file, path, "", "\"template\" must be a resource path"));
        return nullptr;
    }
    GameObject* root = BuildTemplate(t.get<std::string>(), parent, file, path);
    if (!root) return nullptr;
    if (entry.contains("name") && entry["name"].is_string()) root->name = entry["name"].get<std::string>();
    // The template has already set its own pose, so this changes just the keys the instance gives
    // and leaves the others as the template had them. A bad value here doesn't stop the overrides
    // and children below.
    ApplyPose(root, entry, file, path);
    if (entry.contains("overrides")) {
        const Json& o = entry["overrides"];
        if (!o.is_object()) {
            AddError(ContentErrorText(file, path, "", "\"overrides\" must be an object of field values"));
        } else {
            // Runs after the template's components have read their own fields; the other way
            // round, the template's values would replace the overrides.
            for (const auto& [key, value] : o.items()) {
                FieldContext where{this, &file, &path, key, nullptr};
                ApplyOverride(root, key, value, where);
            }
        }
    }
    if (entry.contains("children")) {
        const Json& kids = entry["children"];
        if (!kids.is_array()) {
            AddError(ContentErrorText(file, path, "", "\"children\" must be a list of entries"));
        } else {
            // These come in addition to the children the template has built.
            for (const Json& k : kids) BuildEntry(k, root->transform(), file, path);
        }
    }
    return root;  // errors, if any, are the caller's to act on
}

GameObject* ContentBuild::BuildTemplate(const std::string& resourcePath, Transform* parent, const std::string& fromFile,
                                        const std::string& objectPath) {
    // The depth counts the templates being built at this moment, one inside another. With sixteen
    // open, the next is refused, which ends a template that contains itself with an error instead
    // of endless recursion.
    if (templateDepth_ >= MaxTemplateNesting) {
        AddError(ContentErrorText(fromFile, objectPath, "", "templates nested too deep (does \"" + resourcePath +
                                                                "\" contain itself?)"));
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const Json> t = Resources::LoadTemplate(resourcePath, &error);
    if (!t) {
        AddError(ContentErrorText(fromFile, objectPath, "", error));
        return nullptr;
    }
    std::string file = "Resources/" + resourcePath + ".json";
    // Raised and lowered around the build, with no return in between, so templates side by side
    // don't add up; just nesting counts.
    ++templateDepth_;
    GameObject* root = nullptr;
    if (t->contains("template")) {
        root = BuildEntry(*t, parent, file, "");  // a template that is a variant of another
    } else {
        // The default name is the last part of the path: "Game/GameManager" gives "GameManager".
        // With no slash, npos + 1 wraps to 0 and the whole path is the name.
        std::string name = NameOf(*t, resourcePath.substr(resourcePath.rfind('/') + 1));
        root = BuildPlain(*t, parent, file, name, nullptr, true);
    }
    --templateDepth_;
    return root;
}

// The base is the object that references inside a template start from, and is null for a plain
// entry of a scene file. Unknown keys and a bad name are refused before anything is created, so
// those failures leave no object behind.
GameObject* ContentBuild::BuildPlain(const Json& entry, Transform* parent, const std::string& file,
                                     const std::string& path, GameObject* base, bool templateRoot) {
    for (const auto& [key, value] : entry.items()) {
        if (!PlainKeys().count(key)) {
            AddError(ContentErrorText(file, path, "", "unknown key \"" + ShortText(key) + "\""));
            return nullptr;
        }
    }
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (entry.contains("name")) {
        if (!entry["name"].is_string()) {
            AddError(ContentErrorText(file, path, "name", "expected a text"));
            return nullptr;
        }
        name = entry["name"].get<std::string>();
    }
    GameObject* go = world_.CreateGameObject(name, {}, {}, parent);
    if (parent) {
        // An entry's pose is relative to its parent: one that gives none sits where its parent is.
        go->transform()->SetLocalPosition({});
        go->transform()->SetLocalEulerAngles({});
    }
    if (templateRoot) base = go;  // references inside the template resolve from its root
    // After a bad pose the object stays in the world and is returned without components or
    // children; the recorded error is what tells the caller.
    if (!ApplyPose(go, entry, file, path)) return go;
    if (entry.contains("components")) AddComponents(go, entry["components"], file, path, base);
    if (entry.contains("children")) {
        const Json& kids = entry["children"];
        if (!kids.is_array()) {
            AddError(ContentErrorText(file, path, "", "\"children\" must be a list of entries"));
        } else {
            for (const Json& k : kids) {
                // Plain children within a template must keep its base, which BuildEntry would drop
                // by passing null. A nested template goes through BuildEntry and gets a base of
                // its own; so does an entry that isn't an object, which is reported there.
                if (k.is_object() && !k.contains("template") && base) {
                    std::string childName = NameOf(k, "GameObject");
                    BuildPlain(k, go->transform(), file, JoinPath(path, childName), base, false);
                } else {
                    BuildEntry(k, go->transform(), file, path);
                }
            }
        }
    }
    return go;
}

// Carries on past a bad value, so one pass covers all the keys given. Keys that are absent leave
// the object as it was, which lets a template instance apply its pose over the template's.
bool ContentBuild::ApplyPose(GameObject* go, const Json& entry, const std::string& file, const std::string& path) {
    bool ok = true;
    FieldContext c{this, &file, &path, "", nullptr};
    if (entry.contains("tag")) {
        std::string tag;
        ok = FieldTraits<std::string>::Read(entry["tag"], tag, c.Sub("tag")) && ok;
        if (ok) go->tag = tag;
    }
    if (entry.contains("layer")) {
        const Json& l = entry["layer"];
        // Stays at -1 unless a known name or an integer from 0 to Layers::Count - 1 replaces it,
        // so both ways of giving a layer share one check.
        int layer = -1;
        if (l.is_string()) layer = Layers::NameToLayer(l.get<std::string>());
        if (std::optional<long long> n = CheckedInteger(l, 0, Layers::Count - 1)) layer = static_cast<int>(*n);
        if (layer < 0) {
            ok = c.Sub("layer").Fail("unknown layer " + QuoteJson(l));
        } else {
            go->layer = layer;
        }
    }
    if (entry.contains("active")) {
        bool active = true;
        if (FieldTraits<bool>::Read(entry["active"], active, c.Sub("active"))) {
            go->SetActive(active);
        } else {
            ok = false;
        }
    }
    if (entry.contains("position")) {
        Vector3 p;
        if (FieldTraits<Vector3>::Read(entry["position"], p, c.Sub("position"))) {
            go->transform()->SetLocalPosition(p);
        } else {
            ok = false;
        }
    }
    if (entry.contains("rotation")) {
        const Json& r = entry["rotation"];
        Vector3 e;
        // A single number turns about z, the usual case in 2D: 90 becomes (0, 0, 90). Anything
        // else is read as a vector.
        if (r.is_number()) {
            if (FieldTraits<float>::Read(r, e.z, c.Sub("rotation"))) go->transform()->SetLocalEulerAngles(e);
            else ok = false;
        } else if (FieldTraits<Vector3>::Read(r, e, c.Sub("rotation"))) {
            go->transform()->SetLocalEulerAngles(e);
        } else {
            ok = false;
        }
    }
    if (entry.contains("scale")) {
        const Json& s = entry["scale"];
        float v[3] = {1, 1, 1};  // [x, y] leaves z at 1
        if (ReadNumbers(s, v, 2, 3, "xyz", c.Sub("scale"))) {
            go->transform()->SetLocalScale({v[0], v[1], v[2]});
        } else {
            ok = false;
        }
    }
    // Has to come after the setters above, so that the pose read from content isn't left marked as
    // a change.
    go->transform()->hasChanged = false;
    return ok;
}

// A component that can't be made is recorded and skipped, and the rest of the list is still added.
// False means that something in the list was wrong, not that nothing was added.
bool ContentBuild::AddComponents(GameObject* go, const Json& list, const std::string& file, const std::string& path,
                                 GameObject* base) {
    if (!list.is_array()) {
        AddError(ContentErrorText(file, path, "", "\"components\" must be a list"));
        return false;
    }
    bool ok = true;
    for (const Json& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            AddError(ContentErrorText(file, path, "", "a component needs a \"type\" naming its class"));
            ok = false;
            continue;
        }
        std::string type = c["type"].get<std::string>();
        for (const auto& [key, value] : c.items()) {
            if (key != "type" && key != "enabled" && key != "fields") {
                AddError(ContentErrorText(file, path, type, "unknown key \"" + ShortText(key) +
                                                                "\" (field values go under \"fields\")"));
                ok = false;
            }
        }
        const ClassInfo* info = registry_.Find(type);
        if (!info) {
            AddError(ContentErrorText(file, path, "", "unknown component class \"" + ShortText(type) + "\""));
            ok = false;
            continue;
        }
        if (!info->create) {  // a registered record of fields, not something to add to an object
            AddError(ContentErrorText(file, path, "", "\"" + ShortText(type) + "\" is not a component class"));
            ok = false;
            continue;
        }
        std::unique_ptr<Component> comp = info->create();
        // The object takes ownership here; the raw pointer is kept to fill in the component once
        // it is attached.
        Component* raw = go->AddComponent(std::move(comp), info->hooks);
        FieldContext where{this, &file, &path, type, base};
        if (c.contains("enabled")) {
            bool enabled = true;
            if (FieldTraits<bool>::Read(c["enabled"], enabled, where.Sub(".enabled"))) raw->SetEnabled(enabled);
        }
        if (c.contains("fields")) {
            const Json& fields = c["fields"];
            if (!fields.is_object()) {
                where.Fail("\"fields\" must be an object of field values");
                ok = false;
            } else {
                // The read stands before "&& ok" so that an earlier failure doesn't short-circuit
                // it and leave this component's fields unread.
                ok = info->schema.ReadObject(raw, fields, where) && ok;
            }
        }
    }
    return ok;
}

// Sets one field of a component on the root object itself; components of its children can't be
// reached by a key. "AudioSource.volume" names the class first, while "volume" goes to the first
// component whose schema has that field.
bool ContentBuild::ApplyOverride(GameObject* root, const std::string& key, const Json& value,
                                 const FieldContext& where) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        auto dot = key.find('.', start);
        // For the last part dot is npos, and the oversized count makes substr run to the end of
        // the key.
        parts.push_back(key.substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    Component* target = nullptr;
    const ClassInfo* info = nullptr;
    std::size_t first = 0;
    // "Class.field": the named class (or a class derived from it) on the object.
    if (parts.size() > 1) {
        for (const auto& c : root->components()) {
            if (c->IsDestroying()) continue;
            if (IsOrDerivesFrom(registry_, c->TypeName(), parts[0])) {
                target = c.get();
                info = registry_.Find(c->TypeName());
                // The class name has been used up, so the walk below starts at the field after it.
                // Otherwise first stays 0 and a dotted key is read as a field and the records
                // inside it.
                first = 1;
                break;
            }
        }
    }
    // "field": the first component that has it.
    if (!target) {
        for (const auto& c : root->components()) {
            const ClassInfo* ci = registry_.Find(c->TypeName());
            if (ci && ci->schema.Find(parts[0]) && !c->IsDestroying()) {
                target = c.get();
                info = ci;
                break;
            }
        }
    }
    if (!target || !info) return where.Fail("no component of the object has this field");
    void* self = target;
    const Schema* schema = &info->schema;
    FieldContext c = where;
    c.field = info->name;
    // Steps down one record per part: self moves to the nested record's address and schema to its
    // description, and the two must move together, since read takes the address of the record that
    // holds the field. The last part is the one read. The field name grows along the way, so an
    // error names the exact part that failed.
    for (std::size_t i = first; i < parts.size(); ++i) {
        const FieldInfo* f = schema->Find(parts[i]);
        c.field += "." + parts[i];
        if (!f) return c.Fail("unknown field");
        if (i + 1 == parts.size()) return f->read(self, value, c);
        if (!f->record) return c.Fail("is not a record of fields");
        self = f->address(self);
        schema = f->record;
    }
    return true;
}

}  // namespace engine
