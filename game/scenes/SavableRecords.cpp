/*
 * Turns the game's records into serialised object graphs and back. Each ToGraph makes one class
 * object under a type name, fills its members and sets it as the graph's root. Each FromGraph
 * first has Root check that type name, then pulls the members out by name through Field. A reader
 * returns either a whole record or nothing, so member names and types must match on both sides.
 */
#include "game/scenes/SavableRecords.h"

namespace game {

using engine::nrbf::Graph;
using engine::nrbf::Object;
using engine::nrbf::Value;

namespace {
// The type name given here is what Root or FromObject later compares, so writer and reader must
// spell it alike.
Object* Record(Graph& g, const char* name, const std::string& library) {
    Object* o = g.NewObject();
    o->typeName = name;
    o->libraryName = library;
    return o;
}
// Null unless the root is a class object with exactly this type name. The library name is not
// compared, so a record written under another library name is still accepted.
const Object* Root(const Graph& g, const char* name) {
    const Object* o = g.root.kind == Value::Kind::Object ? g.root.object : nullptr;
    return o && o->kind == Object::Kind::Class && o->typeName == name ? o : nullptr;
}
// A field that is missing from the stream reads as zero, as the platform's serialiser does.
template <typename T, typename Get>
bool Field(const Object* o, const char* name, T& out, Get get) {
    // Missing and mistyped are different cases: without a "score" member the result is 0 and true,
    // but a "score" whose getter gives nothing returns false and the caller drops the whole
    // record.
    const Value* v = o->Find(name);
    if (!v) {
        out = T{};
        return true;
    }
    // The getter is a pointer to a Value member function, which lets one template serve floats,
    // ints and booleans.
    auto x = (v->*get)();
    if (!x) return false;
    out = static_cast<T>(*x);
    return true;
}
}  // namespace

Object* SerializableVector3::ToObject(Graph& g, const std::string& library) const {
    Object* o = Record(g, "SerializableVector3", library);
    o->members = {{"x", Value::Single(x)}, {"y", Value::Single(y)}, {"z", Value::Single(z)}};
    return o;
}

std::optional<SerializableVector3> SerializableVector3::FromObject(const Object* o) {
    // Null is accepted and refused here, so a caller may pass it for a value that is no object.
    if (!o || o->typeName != "SerializableVector3") return std::nullopt;
    SerializableVector3 v;
    if (!Field(o, "x", v.x, &Value::AsSingle) || !Field(o, "y", v.y, &Value::AsSingle) ||
        !Field(o, "z", v.z, &Value::AsSingle))
        return std::nullopt;
    return v;
}

Graph GameData::ToGraph(const std::string& library) const {
    Graph g;
    Object* o = Record(g, "GameData", library);
    // The scene is an object of its own inside the record, with its number in "value__"; FromGraph
    // unwraps the same two levels.
    Object* scene = Record(g, "SceneId", library);
    scene->valueType = true;  // an enum: written inline
    scene->members = {{"value__", Value::Int32(static_cast<int>(currentSceneId))}};
    o->members = {{"timePlaying", Value::Single(timePlaying)},
                  {"score", Value::Int32(score)},
                  {"deathsNumber", Value::Int32(deathsNumber)},
                  {"currentSceneId", Value::Of(scene)}};
    g.root = Value::Of(o);
    return g;
}

std::optional<GameData> GameData::FromGraph(const Graph& g) {
    const Object* o = Root(g, "GameData");
    if (!o) return std::nullopt;
    GameData d;
    if (!Field(o, "timePlaying", d.timePlaying, &Value::AsSingle) || !Field(o, "score", d.score, &Value::AsInt32) ||
        !Field(o, "deathsNumber", d.deathsNumber, &Value::AsInt32))
        return std::nullopt;
    // Replaces the Floor1 that a fresh GameData starts with.
    d.currentSceneId = SceneId::MainScreen;  // zero when missing, like every other field
    if (const Value* s = o->Find("currentSceneId")) {
        // A member that is present must be an object holding an Int32 "value__". A bare number
        // leaves e null, then v null, and the record is refused.
        const Object* e = s->kind == Value::Kind::Object ? s->object : nullptr;
        const Value* v = e ? e->Find("value__") : nullptr;
        if (!v || !v->AsInt32()) return std::nullopt;
        d.currentSceneId = static_cast<SceneId>(*v->AsInt32());
    }
    return d;
}

Graph HeroData::ToGraph(const std::string& library) const {
    Graph g;
    Object* o = Record(g, "HeroData", library);
    o->members = {{"gold", Value::Int32(gold)},
                  {"health", Value::Int32(health)},
                  {"currentPosition", Value::Of(currentPosition.ToObject(g, library))}};
    g.root = Value::Of(o);
    return g;
}

std::optional<HeroData> HeroData::FromGraph(const Graph& g) {
    const Object* o = Root(g, "HeroData");
    if (!o) return std::nullopt;
    HeroData d;
    if (!Field(o, "gold", d.gold, &Value::AsInt32) || !Field(o, "health", d.health, &Value::AsInt32)) return std::nullopt;
    // A missing or null position keeps the zero vector and the record still loads. Any other value
    // that is not a vector object reaches FromObject as null or under the wrong type name, and
    // fails the record.
    if (const Value* p = o->Find("currentPosition"); p && p->kind != Value::Kind::Null) {
        auto v = SerializableVector3::FromObject(p->kind == Value::Kind::Object ? p->object : nullptr);
        if (!v) return std::nullopt;
        d.currentPosition = *v;
    }
    return d;
}

Graph SceneData::ToGraph(const std::string& library) const {
    Graph g;
    // There are no members to write: the type name alone is the record, and it is all that
    // FromGraph checks.
    g.root = Value::Of(Record(g, "SceneData", library));
    return g;
}

std::optional<SceneData> SceneData::FromGraph(const Graph& g) {
    if (!Root(g, "SceneData")) return std::nullopt;
    return SceneData{};
}

Graph DoorData::ToGraph(const std::string& library) const {
    Graph g;
    Object* o = Record(g, "DoorData", library);
    o->members = {{"isClosed", Value::Boolean(isClosed)}};
    g.root = Value::Of(o);
    return g;
}

std::optional<DoorData> DoorData::FromGraph(const Graph& g) {
    const Object* o = Root(g, "DoorData");
    if (!o) return std::nullopt;
    DoorData d;
    if (!Field(o, "isClosed", d.isClosed, &Value::AsBoolean)) return std::nullopt;
    return d;
}

}  // namespace game
