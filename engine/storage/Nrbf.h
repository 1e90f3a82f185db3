#pragma once
// The .NET binary serialization format (the published MS-NRBF records), for the object
// graphs the save store keeps: classes with members, boxed primitives and enums, strings,
// nulls, references, and arrays of primitives and strings.
//
// The reader accepts what the platform's serialiser writes for such graphs and refuses
// anything malformed with an error: it never reads past its input and never allocates more
// than the input could describe.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine::nrbf {

enum class PrimitiveType : std::uint8_t {
    Boolean = 1, Byte = 2, Char = 3, Decimal = 5, Double = 6, Int16 = 7, Int32 = 8, Int64 = 9, SByte = 10,
    Single = 11, TimeSpan = 12, DateTime = 13, UInt16 = 14, UInt32 = 15, UInt64 = 16, Null = 17, String = 18
};
const char* PrimitiveTypeName(PrimitiveType t);

struct Object;

struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, String, Object, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;  // of a primitive
    std::int64_t i = 0;    // signed integers, booleans, chars (the code point), times
    std::uint64_t u = 0;   // unsigned integers
    double d = 0;          // Single and Double
    std::string s;         // strings, and decimals as their text
    Object* object = nullptr;
    std::int32_t refId = 0;  // while reading only

    static Value Null() { return {}; }
    static Value Int32(std::int32_t v) { Value x; x.kind = Kind::Primitive; x.type = PrimitiveType::Int32; x.i = v; return x; }
    static Value Single(float v) { Value x; x.kind = Kind::Primitive; x.type = PrimitiveType::Single; x.d = v; return x; }
    static Value Boolean(bool v) { Value x; x.kind = Kind::Primitive; x.type = PrimitiveType::Boolean; x.i = v; return x; }
    static Value String(std::string v) { Value x; x.kind = Kind::String; x.s = std::move(v); return x; }
    static Value Of(Object* o) { Value x; x.kind = Kind::Object; x.object = o; return x; }

    std::optional<std::int32_t> AsInt32() const;
    std::optional<float> AsSingle() const;
    std::optional<bool> AsBoolean() const;
};

struct Member {
    std::string name;
    Value value;
};

struct Object {
    enum class Kind : std::uint8_t { Class, PrimitiveArray, StringArray, ObjectArray };
    Kind kind = Kind::Class;
    std::string typeName;     // "HeroData", "System.Int32"
    std::string libraryName;  // empty for the platform's own classes
    // Enums and structs are values: a member of this type is written inline.
    bool valueType = false;
    std::vector<Member> members;
    PrimitiveType elementType = PrimitiveType::Null;  // of a primitive array
    std::vector<Value> elements;

    const Value* Find(const std::string& member) const;
    bool IsSystem() const { return libraryName.empty(); }
};

class Graph {
public:
    Object* NewObject();
    Value root;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    // The common roots.
    static Graph BoxedInt32(std::int32_t v);
    static Graph BoxedSingle(float v);
    static Graph BoxedEnum(const std::string& enumType, std::int32_t v, const std::string& library);

private:
    std::vector<std::unique_ptr<Object>> objects_;
};

struct Limits {
    std::size_t maxObjects = 100'000;
    std::size_t maxMembers = 4'096;
    std::size_t maxDepth = 64;
};

// Reads one graph (header to message end) starting at `offset`, which moves past it.
// False with the reason in `error` for anything malformed.
bool Read(const std::vector<std::uint8_t>& data, std::size_t& offset, Graph& out, std::string& error,
          const Limits& limits = {});

// Writes the graph as the platform's serialiser does: objects of the game's library
// refer to `libraryName`.
std::vector<std::uint8_t> Write(const Graph& graph);

// The graph as JSON: type names, member names and values.
nlohmann::ordered_json ToJson(const Graph& graph);

}  // namespace engine::nrbf
