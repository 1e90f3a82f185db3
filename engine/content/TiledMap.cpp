/*
 * Turns a parsed level-editor map into game objects: tile layers get a renderer and, when asked
 * for, a collider; object layers place templates or single components and override their fields.
 * Populate reads the file and passes it to Build, which runs the coroutine BuildSteps to its end
 * in one go. BuildSteps gathers tile sets and object names first, because the layers, taken in map
 * order, look up both. Errors of the checked reads collect in a local list and are flushed into
 * the ContentBuild, whose error list decides whether a placed object stays and what the build
 * returns.
 */
#include "engine/content/TiledMap.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/content/ContentBuild.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentReader.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/TileCollider2D.h"
#include "engine/render/TileMapRenderer.h"

namespace engine {

namespace {

// A cell stored as 0x80000005 masks to tile 5; the flip itself is dropped and the tile is used
// unflipped.
constexpr std::uint32_t GidMask = 0x1FFFFFFFu;  // the top bits are the editor's flip flags
// Bounds width × height of one tile layer, not of the whole map.
constexpr long long MaxTiles = 4'000'000;
constexpr int MaxTilePixels = 4096;
constexpr double MaxFriction = 100;

// The part of a tile set that the layers need. firstGid is the map-wide number of its first tile,
// so the set covers firstGid to firstGid + count - 1.
struct Tileset {
    int firstGid = 1;
    std::string image;  // content path
    int tilePixels = 32;
    int columns = 1;
    int count = 0;
};

// "#aarrggbb" (the editor's colours) to "#rrggbbaa" (ours).
std::string EditorColour(const std::string& s) {
    // "#80ff0000" gives "ff0000" from position 3 and the alpha "80" from position 1, so
    // "#ff000080". A text of another length, such as "#ff0000", passes unchanged.
    if (s.size() == 9 && s[0] == '#') return "#" + s.substr(3) + s.substr(1, 2);
    return s;
}

// Object ids of the map to object names, for properties that point at another object.
using ObjectNames = std::map<long long, std::string>;

// A custom property's value as its "type" says ("string" when it says none); nullopt (with
// the error in the reader) when it cannot be read.
std::optional<Json> PropertyValue(ContentReader& p, const ObjectNames& names) {
    std::string type = p.Text("type", "string");
    if (!p.ok()) return std::nullopt;
    const Json* found = p.Value("value");
    // A property without a value reads as null, which is not an error here.
    const Json v = found ? *found : Json();
    if (type == "color" && v.is_string()) return EditorColour(v.get<std::string>());
    if (type == "object") {
        std::optional<long long> id = CheckedInteger(v, 0, LLONG_MAX);
        if (!v.is_null() && !id) {
            p.Fail("value", "expected the id of an object, found " + QuoteJson(v));
            return std::nullopt;
        }
        // Null and id 0 both mean that no object is chosen, and give null.
        if (!id || *id == 0) return Json();
        auto it = names.find(*id);
        // An id that is not among the names becomes a text such as "#12", so the number is still
        // there to see.
        return it == names.end() ? Json("#" + std::to_string(*id)) : Json(it->second);
    }
    return v;
}

// A layer's properties by name; one that cannot be read is reported and left out.
std::map<std::string, Json> LayerProperties(ContentReader& layer, const ObjectNames& names,
                                            std::vector<std::string>& errors, const std::string& file) {
    std::map<std::string, Json> props;
    const Json* list = layer.List("properties");
    if (!list) return props;
    for (std::size_t i = 0; i < list->size(); ++i) {
        ContentReader p((*list)[i], file, layer.objectName(), errors, "properties[" + std::to_string(i) + "]");
        std::string name = p.Text("name");
        std::optional<Json> value = p.ok() ? PropertyValue(p, names) : std::nullopt;
        // When two properties share a name, the later one wins.
        if (!name.empty() && value) props[name] = std::move(*value);
    }
    return props;
}

// The property's value in the shape the field wants: texts holding JSON are read as JSON
// for vectors, lists, records and layer masks; a layer mask may also be "Ground, Player".
Json ForField(const FieldInfo* f, const Json& value) {
    // With no known field there is no shape to aim for, so the value goes on as it was read.
    if (!f || !value.is_string()) return value;
    const std::string& text = value.get<std::string>();
    if (f->kind == "vector2" || f->kind == "vector3" || f->kind == "list" || f->kind == "record" ||
        f->kind == "layermask" || f->kind == "color") {
        std::optional<Json> j = ParseJsonText(text, nullptr);
        // A text that parses to yet another text is not taken; a colour such as "#ff000080" is no
        // JSON and falls through to the end unchanged.
        if (j && !j->is_string()) return *j;
        // Splits at commas and trims spaces: "Ground, Player" has its comma at 6, so the pieces
        // are "Ground" and " Player", the second trimmed to "Player". Empty pieces are skipped,
        // and an empty text gives an empty list.
        if (f->kind == "layermask") {
            Json names = Json::array();
            std::size_t start = 0;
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
    // A number typed into a text property counts as a number: "3.5" becomes 3.5, while "fast"
    // stays a text.
    if (f->kind == "int" || f->kind == "float") {
        std::optional<Json> j = ParseJsonText(text, nullptr);
        if (j && j->is_number()) return *j;
    }
    return value;
}

// Finds the field a property key points at, so that ForField knows its kind. Components are tried
// in their order on the object, and the first with a match wins; null when none has one.
const FieldInfo* FieldFor(const TypeRegistry& reg, GameObject* go, const std::string& key) {
    std::string first = key.substr(0, key.find('.'));
    std::string rest = key.size() > first.size() ? key.substr(first.size() + 1) : "";
    for (const auto& c : go->components()) {
        const ClassInfo* ci = reg.Find(c->TypeName());
        if (!ci) continue;
        const Schema* s = &ci->schema;
        std::string path = key;
        // A leading class or base name is cut off: for "EnemyGameObject.health" the path is
        // "health" on that component. On other components the whole key is the path, as with
        // "walkOnGroundStateData.speed".
        if (ci->name == first || ci->baseName == first) path = rest;
        const FieldInfo* f = nullptr;
        std::size_t start = 0;
        while (s) {
            auto dot = path.find('.', start);
            f = s->Find(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (!f || dot == std::string::npos) break;
            // Goes down a level for the next part of the path: after "walkOnGroundStateData",
            // "speed" is looked up in that field's record schema.
            s = f->record;
            start = dot + 1;
        }
        if (f) return f;
    }
    return nullptr;
}

}  // namespace

bool TiledMap::Populate(World& world, Scene& scene, const std::string& assetPath, const TypeRegistry& registry) {
    std::string error;
    std::optional<Json> j = ReadJsonFile(ContentPaths::AssetFile(assetPath), &error);
    if (!j) {
        Log::Error(error);
        return false;
    }
    // The parsed map is a local that the build refers to, which works because Build finishes
    // before it returns.
    return Build(world, scene, assetPath, *j, registry);
}

bool TiledMap::Build(World& world, Scene& scene, const std::string& assetPath, const Json& map,
                     const TypeRegistry& registry) {
    return BuildSteps(world, scene, assetPath, map, registry).RunToEnd();
}

// The path is taken by value because the coroutine can outlive the caller's string. World, scene,
// map and registry are held by reference, so they must stay alive until the last piece has run.
SceneSteps TiledMap::BuildSteps(World& world, Scene& scene, std::string assetPath, const Json& map,
                                const TypeRegistry& registry) {
    std::string error;
    ContentBuild build(world, &scene, registry);
    std::vector<std::string> errors;  // from the checked reads, moved to the build's list as they come
    // Appends the reader errors in the order they came and empties the list, since the moved-from
    // strings would otherwise be added again by the next flush. Call it before fail to keep the
    // log in order.
    auto flush = [&] {
        for (std::string& e : errors) build.AddError(std::move(e));
        errors.clear();
    };
    auto fail = [&](const std::string& object, const std::string& field, const std::string& msg) {
        build.AddError(ContentErrorText(assetPath, object, field, msg));
    };
    // What the map cannot be built without: its layers and its tile size.
    ContentReader top(map, assetPath, "", errors);
    const Json* layers = top.List("layers");
    int tw = top.Int("tilewidth", 32, 1, MaxTilePixels), th = top.Int("tileheight", 32, 1, MaxTilePixels);
    if (!layers || !top.ok()) {
        // Reported only when the reader has no complaint of its own, so that one cause does not
        // give two errors.
        if (top.ok()) fail("", "layers", "not a level-editor map (no layers)");
        flush();
        build.LogErrors();
        co_return false;
    }
    std::string folder = std::filesystem::path(assetPath).parent_path().string();

    std::vector<Tileset> tilesets;
    if (const Json* sets = top.List("tilesets")) {
        for (std::size_t i = 0; i < sets->size(); ++i) {
            const Json& ts = (*sets)[i];
            std::string label = "tileset " + std::to_string(i);
            // Two readers share the work: link reads the map's entry, which holds firstgid, and r
            // below reads the definition, which may lie in a file of its own. For an embedded set
            // both see the same JSON.
            ContentReader link(ts, assetPath, label, errors);
            if (!link.isObject()) continue;
            Json def = ts;
            std::string defFile = assetPath, setFolder = folder;
            if (link.Has("source")) {
                std::string source = link.Text("source");
                if (source.empty()) continue;
                // The source is relative to the map's folder. From "Scenes/a.tmj",
                // "../Tiles/b.json" normalizes to "Tiles/b.json"; this must come before the check,
                // which is made on the final path.
                std::string src = (std::filesystem::path(folder) / source).lexically_normal().string();
                std::optional<Json> ext = ContentPaths::IsSafeRelative(src) ? ReadJsonFile(ContentPaths::AssetFile(src), &error)
                                                                            : std::nullopt;
                if (!ext || !ext->is_object()) {
                    fail(label, "source", !ext ? (error.empty() ? "outside the content" : error) : src + ": not a tile set");
                    continue;
                }
                def = std::move(*ext);
                defFile = src;
                setFolder = std::filesystem::path(src).parent_path().string();
            }
            // Errors from here on name the file that holds the definition, which need not be the
            // map.
            ContentReader r(def, defFile, label, errors);
            Tileset t;
            t.firstGid = link.Int("firstgid", 1, 1, static_cast<int>(GidMask));
            t.tilePixels = r.Int("tilewidth", tw, 1, MaxTilePixels);
            t.columns = r.Int("columns", 1, 1, MaxTilePixels);
            t.count = r.Int("tilecount", 0, 1, static_cast<int>(GidMask));
            std::string image = r.Text("image");
            if (!r.ok() || !link.ok()) continue;
            // Without a count the set would hold 0 tiles and every cell using it would be out of
            // range, so the count is required.
            if (!r.Has("tilecount")) {
                r.Fail("tilecount", "a tile set needs its number of tiles");
                continue;
            }
            // The image is relative to the file that defines the set, so an external set finds its
            // image whatever folder the map is in.
            if (!image.empty()) t.image = (std::filesystem::path(setFolder) / image).lexically_normal().string();
            if (!ContentPaths::IsSafeRelative(t.image) || !ContentPaths::FileExists(ContentPaths::AssetFile(t.image))) {
                fail(label, "image", "there is no image \"" + ShortText(t.image, 160) + "\" in the content");
                continue;
            }
            tilesets.push_back(t);
        }
    }
    flush();

    // Covers the whole map before any layer is built, so a property can point at an object of a
    // later layer. Entries of the wrong shape are passed over quietly here; the checked reads of
    // the object layers deal with them.
    ObjectNames names;
    for (const Json& layer : *layers)
        if (layer.is_object() && layer.contains("objects") && layer["objects"].is_array())
            for (const Json& o : layer["objects"])
                if (o.is_object() && o.contains("id") && o["id"].is_number_integer() && o.contains("name") &&
                    o["name"].is_string())
                    names[o["id"].get<long long>()] = o["name"].get<std::string>();

    // Counts the drawn tile layers, so a later one gets a higher sorting order; hidden layers and
    // layers without a tile set use up no number.
    int order = 0;
    for (std::size_t li = 0; li < layers->size(); ++li) {
        co_yield SceneSteps::Piece{};  // a tile layer a piece
        const Json& layer = (*layers)[li];
        // The name is read under a label made from the index, such as "layer 3", because the name
        // is not known until this read has succeeded.
        ContentReader unnamed(layer, assetPath, "layer " + std::to_string(li), errors);
        std::string name = unnamed.Text("name", "layer");
        if (!unnamed.ok()) {
            flush();
            continue;
        }
        ContentReader l(layer, assetPath, name, errors);  // errors name the layer from here on
        std::map<std::string, Json> props = LayerProperties(l, names, errors, assetPath);
        std::string type = l.Text("type");
        if (type == "tilelayer") {
            int w = l.Int("width", 0, 0), h = l.Int("height", 0, 0);
            const Json* data = l.List("data");
            bool visible = l.Bool("visible", true);
            if (!l.ok()) {
                flush();
                continue;
            }
            // The product is taken in 64 bits, as 65536 × 65536 would overflow an int. Past this
            // check the width is above zero and the data has exactly one entry per cell, which the
            // divisions and indexes below rely on.
            if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > MaxTiles || !data ||
                data->size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
                flush();
                fail(name, "data", "a tile layer needs width × height tile numbers (uncompressed)");
                continue;
            }
            // One tile set per layer: the one of its first tile. A cell whose number is no
            // tile of it is reported (the first such cell, and how many more) and left empty.
            const Tileset* set = nullptr;
            // Tiles are numbered from 1 within their set, and 0 is an empty cell.
            std::vector<int> tiles(data->size(), 0);
            // Kept apart from the tiles because those are moved into the renderer before the
            // collider is made, and because a cell can be solid without having a picture.
            std::vector<bool> solid(data->size(), false);
            std::size_t badCells = 0;
            std::string firstBad;
            for (std::size_t i = 0; i < data->size(); ++i) {
                const Json& cell = (*data)[i];
                // The range is the full 32 bits because the flip flags are still in the number at
                // this point.
                std::optional<long long> number = CheckedInteger(cell, 0, UINT32_MAX);
                std::uint32_t gid = number ? static_cast<std::uint32_t>(*number) & GidMask : 0;
                // Empty cells are skipped before a set is chosen, so they have no say in which set
                // the layer gets.
                if (number && gid == 0) continue;
                // The last set that starts at or below the number is taken, which relies on the
                // sets standing in rising firstGid order. With sets starting at 1 and 101, tile
                // 150 picks the second.
                if (number && !set)
                    for (const Tileset& t : tilesets)
                        if (gid >= static_cast<std::uint32_t>(t.firstGid)) set = &t;
                // With firstGid 101, tile 150 becomes local 50. Without a set the result is 0 and
                // is not used.
                long long local = set ? static_cast<long long>(gid) - set->firstGid + 1 : 0;
                // A set from 101 with 50 tiles accepts 101 to 150; tile 151 gives local 51 and is
                // refused. When no set was found, a readable number is not an error.
                if (!number || (set && (local < 1 || local > set->count))) {
                    if (badCells++ == 0) {
                        // Column first, then row, both from 0: index 23 in a layer 10 wide is cell
                        // (3, 2).
                        firstBad = "cell (" + std::to_string(i % static_cast<std::size_t>(w)) + ", " +
                                   std::to_string(i / static_cast<std::size_t>(w)) + "): ";
                        if (!number) firstBad += "expected a tile number, found " + QuoteJson(cell);
                        else
                            firstBad += "tile " + std::to_string(gid) + " is not in the tile set (tiles " +
                                        std::to_string(set->firstGid) + " to " +
                                        std::to_string(static_cast<long long>(set->firstGid) + set->count - 1) + ")";
                    }
                    continue;
                }
                if (set) tiles[i] = static_cast<int>(local);
                // Set even when no tile set was found, so such a layer can still serve as
                // collision.
                solid[i] = true;
            }
            if (badCells)
                fail(name, "data", firstBad + (badCells > 1 ? " (and " + std::to_string(badCells - 1) + " more)" : ""));
            // The layer sits at the origin because its cells already are world units. The object
            // is made even when nothing will be drawn.
            GameObject* go = world.CreateGameObject(name, {0, 0});
            if (props.count("layer") && props["layer"].is_string()) {
                int layerIndex = Layers::NameToLayer(props["layer"].get<std::string>());
                // An unknown layer name is reported, but the object stays and keeps the layer it
                // was created with.
                if (layerIndex < 0) fail(name, "layer", "unknown layer " + QuoteJson(props["layer"]));
                else go->layer = layerIndex;
            }
            if (props.count("tag") && props["tag"].is_string()) go->tag = props["tag"].get<std::string>();
            // A hidden layer gets no renderer but can still get a collider below, which allows for
            // invisible walls.
            if (set && visible) {
                auto* r = go->AddComponent<TileMapRenderer>();
                r->image = set->image;
                r->tilePixels = set->tilePixels;
                r->columns = set->columns;
                r->width = w;
                r->tiles = std::move(tiles);
                r->sortingLayerName = props.count("sortingLayer") && props["sortingLayer"].is_string()
                                          ? props["sortingLayer"].get<std::string>()
                                          : "Ground";
                r->sortingOrder = order++;
            }
            // The value must be the boolean true; the text "true" does not switch collision on.
            if (props.count("collision") && props["collision"] == Json(true)) {
                auto* c = go->AddComponent<TileCollider2D>();
                c->friction = 0;  // the ground is frictionless unless the layer says otherwise
                if (props.count("friction")) {
                    std::optional<double> f = CheckedNumber(props["friction"], 0, MaxFriction);
                    if (f) c->friction = static_cast<float>(*f);
                    else fail(name, "friction", "expected a number from 0 to 100, found " + QuoteJson(props["friction"]));
                }
                c->SetTiles(w, h, solid);
            }
        } else if (type == "objectgroup") {
            const Json* objects = l.List("objects");
            flush();
            if (!objects) continue;
            for (std::size_t oi = 0; oi < objects->size(); ++oi) {
                co_yield SceneSteps::Piece{};  // and a placed object
                const Json& o = (*objects)[oi];
                ContentReader first(o, assetPath, name, errors, "objects[" + std::to_string(oi) + "]");
                std::string oname = first.Text("name");
                long long id = first.Int("id", 0, 0);
                if (!first.ok()) {
                    flush();
                    continue;
                }
                // Gives "Door (id 12)" for a named object and "object 12" for an unnamed one, so
                // that objects sharing a name can be told apart in the log.
                std::string label = oname.empty() ? "object " + std::to_string(id)
                                                  : oname + (id ? " (id " + std::to_string(id) + ")" : "");
                ContentReader r(o, assetPath, label, errors);
                // "class" is read only when the object has no "type" entry.
                std::string kind = r.Has("type") ? r.Text("type") : r.Text("class");
                // The object's foot point: the bottom centre of its rectangle.
                float x = r.Float("x", 0), y = r.Float("y", 0), ow = r.Float("width", 0, 0), oh = r.Float("height", 0, 0);
                float rotation = r.Float("rotation", 0, -360000, 360000);
                const Json* properties = r.List("properties");
                bool readable = r.ok();
                flush();
                if (!readable) continue;
                if (kind.empty()) {
                    fail(label, "type", "an object needs a type: a template resource path or a class name");
                    continue;
                }
                // Pixels become tiles, and y changes sign because it grows downwards in the map
                // and upwards in the world. With 32-pixel tiles, an object at (64, 32) of size 32
                // × 32 lands at (80 / 32, -64 / 32) = (2.5, -2).
                Vector3 at{(x + ow * 0.5f) / static_cast<float>(tw), -(y + oh) / static_cast<float>(th), 0};
                // Remembered so that any error added while this object is built can be noticed at
                // the end, where the object is destroyed.
                std::size_t before = build.errors().size();
                GameObject* go = nullptr;
                // Templates are tried first, so a template path wins over a class of the same
                // name.
                if (Resources::Exists(kind)) {
                    go = build.BuildTemplate(kind, nullptr, assetPath, label);
                } else if (const ClassInfo* ci = registry.Find(kind); ci && ci->create) {
                    go = world.CreateGameObject(oname.empty() ? kind : oname);
                    go->AddComponent(ci->create(), ci->hooks);
                } else {
                    fail(label, "type", "\"" + ShortText(kind, 160) + "\" is neither a template nor a class");
                    continue;
                }
                if (!go) continue;
                // The name given in the map replaces the one that came with the template.
                if (!oname.empty()) go->name = oname;
                go->transform()->SetPosition(at);
                // The sign flips along with the y axis. Without a rotation in the map, the one
                // from the template is left alone.
                if (r.Has("rotation")) go->transform()->SetLocalEulerAngles({0, 0, -rotation});
                // Cleared after the placement, so that the starting position is not taken for a
                // move.
                go->transform()->hasChanged = false;
                if (properties) {
                    for (std::size_t pi = 0; pi < properties->size(); ++pi) {
                        ContentReader p((*properties)[pi], assetPath, label, errors, "properties[" + std::to_string(pi) + "]");
                        std::string key = p.Text("name");
                        std::optional<Json> value = p.ok() ? PropertyValue(p, names) : std::nullopt;
                        // Must run before the skip below and inside the loop: an unreadable
                        // property then counts among the build's errors, and the object is
                        // removed.
                        flush();
                        if (key.empty() || !value) continue;
                        FieldContext where{&build, &assetPath, &label, key, nullptr};
                        build.ApplyOverride(go, key, ForField(FieldFor(registry, go, key), *value), where);
                    }
                }
                // An object with even one broken property is removed whole, so none stays with
                // half of its overrides.
                if (build.errors().size() != before) world.Destroy(go);
            }
        }
        flush();
    }
    // Waits until every layer is done, so that references put off during the build can find
    // objects placed later in the map.
    build.ResolveDeferred();
    build.LogErrors();
    // One error anywhere gives false, although the parts that did build stay in the scene.
    co_return build.errors().empty();
}

}  // namespace engine
