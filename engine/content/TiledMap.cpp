/*
 * Builds a scene's objects from a level-editor JSON map. Build first reads the tile sets and
 * collects object names by id, then walks the layers in order: a tile layer becomes one object
 * with an optional renderer and collider, an object layer one object per entry with its properties
 * applied as field overrides. Property and ForField turn the editor's values into the shape a
 * field wants, and FieldFor finds that field. Errors gather in a ContentBuild, so one broken layer
 * or object does not stop the rest, and are logged together at the end.
 */
#include "engine/content/TiledMap.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/content/ContentBuild.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/TileCollider2D.h"
#include "engine/render/TileMapRenderer.h"

namespace engine {

namespace {

constexpr std::uint32_t GidMask = 0x1FFFFFFFu;  // the top bits are the editor's flip flags
constexpr long long MaxTiles = 4'000'000;

struct Tileset {
    // The map-wide number of this set's first tile. The sets of a map share one run of numbers, in
    // which 0 means no tile.
    int firstGid = 1;
    std::string image;  // content path
    int tilePixels = 32;
    int columns = 1;
    int count = 0;
};

// "#aarrggbb" (the editor's colours) to "#rrggbbaa" (ours).
std::string EditorColour(const std::string& s) {
    // For example, "#80ff0000" becomes "#ff000080": the six colour digits first, then the alpha
    // pair. Other lengths, such as "#rrggbb", pass through unchanged.
    if (s.size() == 9 && s[0] == '#') return "#" + s.substr(3) + s.substr(1, 2);
    return s;
}

// Object ids of the map to object names, for properties that point at another object.
using ObjectNames = std::map<long long, std::string>;

Json Property(const Json& p, const ObjectNames& names) {
    std::string type = p.value("type", "string");
    const Json& v = p.contains("value") ? p["value"] : Json();
    if (type == "color" && v.is_string()) return EditorColour(v.get<std::string>());
    if (type == "object") {
        // Id 0 is the editor's unset reference and becomes null. An id that no object carries
        // becomes text such as "#7" rather than vanishing.
        if (!v.is_number_integer() || v.get<long long>() == 0) return Json();
        auto it = names.find(v.get<long long>());
        return it == names.end() ? Json("#" + std::to_string(v.get<long long>())) : Json(it->second);
    }
    return v;
}

// The property's value in the shape the field wants: texts holding JSON are read as JSON
// for vectors, lists, records and layer masks; a layer mask may also be "Ground, Player".
Json ForField(const FieldInfo* f, const Json& value) {
    // Without a known field there is no shape to aim for, and a value that is not text already has
    // its own.
    if (!f || !value.is_string()) return value;
    const std::string& text = value.get<std::string>();
    if (f->kind == "vector2" || f->kind == "vector3" || f->kind == "list" || f->kind == "record" ||
        f->kind == "layermask" || f->kind == "color") {
        // With exceptions off, bad JSON comes back as a discarded value, so ordinary text falls
        // through to the steps below. "[1, 2]" becomes an array, while text that parses to a JSON
        // string is kept as it was written.
        Json j = Json::parse(text, nullptr, false);
        if (!j.is_discarded() && !j.is_string()) return j;
        if (f->kind == "layermask") {
            Json names = Json::array();
            std::size_t start = 0;
            // After a trailing comma start equals text.size(), where substr still works and gives
            // an empty piece, which is dropped: "Ground, Player," gives Ground and Player.
            while (start <= text.size()) {
                auto comma = text.find(',', start);
                std::string n = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                auto b = n.find_first_not_of(' '), e = n.find_last_not_of(' ');
                if (b != std::string::npos) names.push_back(n.substr(b, e - b + 1));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            return names;
        }
    }
    // The text "12" becomes the number 12; text that is not a number goes on unchanged.
    if (f->kind == "int" || f->kind == "float") {
        Json j = Json::parse(text, nullptr, false);
        if (!j.is_discarded() && j.is_number()) return j;
    }
    return value;
}

// Finds the field a property key means, the first matching component winning. A leading class
// name, or the name of the direct base, is taken off first: on a component of class
// EnemyGameObject, "EnemyGameObject.health" is looked up as "health". Other components are tried
// with the whole key. On null, ForField leaves the value as it is.
const FieldInfo* FieldFor(const TypeRegistry& reg, GameObject* go, const std::string& key) {
    std::string first = key.substr(0, key.find('.'));
    std::string rest = key.size() > first.size() ? key.substr(first.size() + 1) : "";
    for (const auto& c : go->components()) {
        const ClassInfo* ci = reg.Find(c->TypeName());
        if (!ci) continue;
        const Schema* s = &ci->schema;
        std::string path = key;
        if (ci->name == first || ci->baseName == first) path = rest;
        const FieldInfo* f = nullptr;
        std::size_t start = 0;
        // Follows the dotted path one part at a time: for "walkOnGroundStateData.speed" the first
        // part is looked up in the component's schema, the second in the schema of the record
        // found there.
        while (s) {
            auto dot = path.find('.', start);
            f = s->Find(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (!f || dot == std::string::npos) break;
            s = f->record;
            start = dot + 1;
        }
        if (f) return f;
    }
    return nullptr;
}

}  // namespace

// Reads the map on the calling thread; a scene load that has already parsed the file calls Build
// directly.
bool TiledMap::Populate(World& world, Scene& scene, const std::string& assetPath, const TypeRegistry& registry) {
    std::string error;
    std::optional<Json> j = ReadJsonFile(ContentPaths::AssetFile(assetPath), &error);
    if (!j) {
        Log::Error(error);
        return false;
    }
    return Build(world, scene, assetPath, *j, registry);
}

bool TiledMap::Build(World& world, Scene& scene, const std::string& assetPath, const Json& map,
                     const TypeRegistry& registry) {
    std::string error;
    ContentBuild build(world, &scene, registry);
    auto fail = [&](const std::string& object, const std::string& field, const std::string& msg) {
        build.AddError(ContentErrorText(assetPath, object, field, msg));
    };
    // This check and the one on tile sizes come before any object is made, so they log at once and
    // return instead of gathering errors.
    if (!map.is_object() || !map.contains("layers") || !map["layers"].is_array()) {
        Log::Error(ContentErrorText(assetPath, "", "layers", "not a level-editor map (no layers)"));
        return false;
    }
    int tw = map.value("tilewidth", 32), th = map.value("tileheight", 32);
    if (tw <= 0 || th <= 0) {
        Log::Error(ContentErrorText(assetPath, "", "tilewidth", "tile sizes must be positive"));
        return false;
    }
    std::string folder = std::filesystem::path(assetPath).parent_path().string();

    std::vector<Tileset> tilesets;
    for (const Json& ts : map.value("tilesets", Json::array())) {
        Json def = ts;
        if (ts.contains("source") && ts["source"].is_string()) {
            // The ".." parts are collapsed before the path check, so the check sees the path that
            // will be opened: "Scenes" joined with "../Tiles/a.json" gives "Tiles/a.json".
            std::string src = (std::filesystem::path(folder) / ts["source"].get<std::string>()).lexically_normal().string();
            std::optional<Json> ext = ContentPaths::IsSafeRelative(src) ? ReadJsonFile(ContentPaths::AssetFile(src), &error)
                                                                        : std::nullopt;
            if (!ext) {
                fail("tileset " + ts["source"].get<std::string>(), "source", error.empty() ? "outside the content" : error);
                continue;
            }
            def = *ext;
            // The first number belongs to the map, not to the tile set's own file, so it is put
            // back after def is replaced.
            def["firstgid"] = ts.value("firstgid", 1);
            folder = std::filesystem::path(src).parent_path().string();
        }
        Tileset t;
        t.firstGid = def.value("firstgid", 1);
        t.tilePixels = def.value("tilewidth", tw);
        t.columns = std::max(1, def.value("columns", 1));
        t.count = def.value("tilecount", 0);
        if (def.contains("image") && def["image"].is_string())
            t.image = (std::filesystem::path(folder) / def["image"].get<std::string>()).lexically_normal().string();
        if (!ContentPaths::IsSafeRelative(t.image) || !ContentPaths::FileExists(ContentPaths::AssetFile(t.image))) {
            fail("tileset " + def.value("name", std::string("?")), "image", "there is no image \"" + t.image + "\" in the content");
            continue;
        }
        tilesets.push_back(t);
    }

    // Collected from all layers beforehand, since a property may point at an object in a later
    // layer.
    ObjectNames names;
    for (const Json& layer : map["layers"])
        for (const Json& o : layer.value("objects", Json::array()))
            if (o.contains("id") && o["id"].is_number_integer())
                names[o["id"].get<long long>()] = o.value("name", std::string());

    int order = 0;
    for (const Json& layer : map["layers"]) {
        std::string name = layer.value("name", std::string("layer"));
        std::map<std::string, Json> props;
        for (const Json& p : layer.value("properties", Json::array()))
            if (p.contains("name") && p["name"].is_string()) props[p["name"].get<std::string>()] = Property(p, names);
        std::string type = layer.value("type", "");
        if (type == "tilelayer") {
            int w = layer.value("width", 0), h = layer.value("height", 0);
            const Json& data = layer.contains("data") ? layer["data"] : Json();
            // The product is taken in 64 bits, as 100000 × 100000 would overflow an int before the
            // limit could refuse it. Compressed layer data is a string, not an array, and is
            // refused here too.
            if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > MaxTiles || !data.is_array() ||
                data.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
                fail(name, "data", "a tile layer needs width × height tile numbers (uncompressed)");
                continue;
            }
            GameObject* go = world.CreateGameObject(name, {0, 0});
            if (props.count("layer") && props["layer"].is_string()) {
                // A negative result means the name is unknown: the error makes Build return false,
                // but the tile layer is still built, with its physics layer left as created.
                int l = Layers::NameToLayer(props["layer"].get<std::string>());
                if (l < 0) fail(name, "layer", "unknown layer \"" + props["layer"].get<std::string>() + "\"");
                else go->layer = l;
            }
            if (props.count("tag") && props["tag"].is_string()) go->tag = props["tag"].get<std::string>();
            // One tile set per layer: the one of its first tile.
            const Tileset* set = nullptr;
            std::vector<int> tiles(data.size(), 0);
            std::vector<bool> solid(data.size(), false);
            for (std::size_t i = 0; i < data.size(); ++i) {
                // Masking drops the flip flags, so a flipped tile 5 stored as 0x80000005 counts as
                // plain tile 5. An entry that is not an unsigned integer counts as empty.
                std::uint32_t gid = data[i].is_number_unsigned() ? data[i].get<std::uint32_t>() & GidMask : 0;
                if (gid == 0) continue;
                // Keeps the last set that starts at or below the number, which relies on the sets
                // being listed by rising first number. With sets starting at 1 and 257, tile 260
                // picks the second.
                if (!set)
                    for (const Tileset& t : tilesets)
                        if (static_cast<int>(gid) >= t.firstGid) set = &t;
                // Numbers within the set start at 1, leaving 0 for empty: 260 in a set starting at
                // 257 becomes 4.
                if (set) tiles[i] = static_cast<int>(gid) - set->firstGid + 1;
                // Marked even when no tile set was found, so collision does not depend on drawing.
                solid[i] = true;
            }
            if (set && layer.value("visible", true)) {
                auto* r = go->AddComponent<TileMapRenderer>();
                r->image = set->image;
                r->tilePixels = set->tilePixels;
                r->columns = set->columns;
                r->width = w;
                // Can be moved because the collider below works from solid alone.
                r->tiles = std::move(tiles);
                r->sortingLayerName = props.count("sortingLayer") && props["sortingLayer"].is_string()
                                          ? props["sortingLayer"].get<std::string>()
                                          : "Ground";
                // Only drawn layers take a number, so each one gets a higher order than those
                // drawn before it.
                r->sortingOrder = order++;
            }
            // Tested apart from visibility, so a hidden layer can still be ground. Only the
            // boolean true counts, not the text "true".
            if (props.count("collision") && props["collision"] == Json(true)) {
                auto* c = go->AddComponent<TileCollider2D>();
                c->friction = props.count("friction") && props["friction"].is_number() ? props["friction"].get<float>() : 0;
                c->SetTiles(w, h, solid);
            }
        } else if (type == "objectgroup") {
            for (const Json& o : layer.value("objects", Json::array())) {
                std::string oname = o.value("name", std::string());
                std::string label = oname.empty() ? "object " + std::to_string(o.value("id", 0)) : oname;
                std::string kind = o.value("type", o.value("class", std::string()));
                if (kind.empty()) {
                    fail(label, "type", "an object needs a type: a template resource path or a class name");
                    continue;
                }
                // The object's foot point: the bottom centre of its rectangle.
                float px = o.value("x", 0.0f) + o.value("width", 0.0f) * 0.5f;
                float py = o.value("y", 0.0f) + o.value("height", 0.0f);
                // The editor's y grows downward and the world's upward, hence the minus. With
                // 32-pixel tiles, an object at 64, 96 sized 32 by 64 has its foot at 80, 160,
                // which becomes 2.5, -5.
                Vector3 at{px / static_cast<float>(tw), -py / static_cast<float>(th), 0};
                // Remembered so that only errors added for this object decide whether it is
                // destroyed below.
                std::size_t before = build.errors().size();
                GameObject* go = nullptr;
                // A template wins over a class of the same name.
                if (Resources::Exists(kind)) {
                    go = build.BuildTemplate(kind, nullptr, assetPath, label);
                } else if (registry.Find(kind)) {
                    go = world.CreateGameObject(oname.empty() ? kind : oname);
                    const ClassInfo* ci = registry.Find(kind);
                    go->AddComponent(ci->create(), ci->hooks);
                } else {
                    fail(label, "type", "\"" + kind + "\" is neither a template nor a class");
                    continue;
                }
                if (!go) continue;
                if (!oname.empty()) go->name = oname;
                go->transform()->SetPosition(at);
                // Turning the y axis over also reverses the sense of rotation, so the angle is
                // negated.
                if (o.contains("rotation") && o["rotation"].is_number())
                    go->transform()->SetLocalEulerAngles({0, 0, -o["rotation"].get<float>()});
                // Cleared so that the initial placement does not look like a later move.
                go->transform()->hasChanged = false;
                for (const Json& p : o.value("properties", Json::array())) {
                    if (!p.contains("name") || !p["name"].is_string()) continue;
                    std::string key = p["name"].get<std::string>();
                    Json value = ForField(FieldFor(registry, go, key), Property(p, names));
                    FieldContext where{&build, &assetPath, &label, key, nullptr};
                    build.ApplyOverride(go, key, value, where);
                }
                if (build.errors().size() != before) world.Destroy(go);
            }
        }
    }
    // Runs once all layers are built, so references can reach objects in any of them, and before
    // logging, so errors it adds are reported and counted in the result.
    build.ResolveDeferred();
    build.LogErrors();
    return build.errors().empty();
}

}  // namespace engine
