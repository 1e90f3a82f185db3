#pragma once
// How a field of each C++ type is read from content, written back, and described.
#include <cxxabi.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

using Json = nlohmann::json;
// Declared only, because ContentBuild.h includes this header and FieldContext needs no more than a
// pointer.
class ContentBuild;
struct Schema;

// Where a value is being read: enough to name the file, the object and the field in an error.
// The file and object path are borrowed from the build for as long as the value is read.
struct FieldContext {
    // May be null: errors are then not recorded, Defer drops its callback and FindObject finds
    // nothing.
    ContentBuild* build = nullptr;
    const std::string* file = nullptr;
    const std::string* objectPath = nullptr;
    std::string field;  // "Class.field", nested as "Class.record.field" or "Class.list[2]"
    // References resolve against this object's tree (a template) or, when null, the scene.
    GameObject* base = nullptr;

    bool Fail(const std::string& message) const;  // records the error; returns false
    // Works on a copy, so siblings start from the same parent name: "Class.list" with "[2]" gives
    // "Class.list[2]".
    FieldContext Sub(const std::string& suffix) const {
        FieldContext c = *this;
        c.field += suffix;
        return c;
    }
    // Runs once the whole tree exists (references to objects in it).
    void Defer(std::function<void(const FieldContext&)> resolve) const;
    GameObject* FindObject(const std::string& path) const;
};

std::string DemangledName(const std::type_info& t);
std::string JsonKindName(const Json& j);

// Left undefined on purpose of the lookup: a field whose type has no specialisation fails to
// compile rather than failing when content is read.
template <typename T, typename = void>
struct FieldTraits;  // no reader for this type: add one below or give the record a Describe

// ---------------------------------------------------------------- scalars

template <>
struct FieldTraits<bool> {
    static bool Read(const Json& j, bool& out, const FieldContext& c) {
        // Nothing is converted: 0, 1 and "true" are all refused.
        if (!j.is_boolean()) return c.Fail("expected true or false, found " + JsonKindName(j));
        out = j.get<bool>();
        return true;
    }
    static Json Write(bool v) { return v; }
    static std::string Kind() { return "bool"; }
};

template <>
struct FieldTraits<int> {
    static bool Read(const Json& j, int& out, const FieldContext& c) {
        if (std::optional<long long> n = CheckedInteger(j)) {
            out = static_cast<int>(*n);
            return true;
        }
        return c.Fail("expected a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) +
                      ", found " + JsonKindName(j));
    }
    static Json Write(int v) { return v; }
    static std::string Kind() { return "int"; }
};

template <>
struct FieldTraits<float> {
    static bool Read(const Json& j, float& out, const FieldContext& c) {
        if (std::optional<double> d = CheckedNumber(j)) {
            out = static_cast<float>(*d);
            return true;
        }
        return c.Fail(j.is_number() ? "expected a number within ±1e6, found " + JsonKindName(j)
                                    : "expected a number, found " + JsonKindName(j));
    }
    static Json Write(float v) { return v; }
    static std::string Kind() { return "float"; }
};

template <>
struct FieldTraits<std::string> {
    static bool Read(const Json& j, std::string& out, const FieldContext& c) {
        if (!j.is_string()) return c.Fail("expected a text, found " + JsonKindName(j));
        out = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v) { return v; }
    static std::string Kind() { return "string"; }
};

// Fills out from a list of minCount to maxCount numbers, or from an object whose keys are single
// letters of names. Components the JSON leaves out are not touched, so the caller presets out with
// defaults and gives it room for maxCount values. After a failure out may be partly written, which
// is why callers pass a local array.
bool ReadNumbers(const Json& j, float* out, int minCount, int maxCount, const char* names, const FieldContext& c);

template <>
struct FieldTraits<Vector2> {
    static bool Read(const Json& j, Vector2& out, const FieldContext& c) {
        // The zeros stand in for components an object omits: {"x": 5} reads as (5, 0).
        float v[2] = {0, 0};
        if (!ReadNumbers(j, v, 2, 2, "xy", c)) return false;
        out = {v[0], v[1]};
        return true;
    }
    static Json Write(Vector2 v) { return Json::array({v.x, v.y}); }
    static std::string Kind() { return "vector2"; }
};

template <>
struct FieldTraits<Vector3> {
    static bool Read(const Json& j, Vector3& out, const FieldContext& c) {
        float v[3] = {0, 0, 0};
        // Two numbers are enough, and z then stays 0: [1, 2] reads as (1, 2, 0).
        if (!ReadNumbers(j, v, 2, 3, "xyz", c)) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
    static Json Write(Vector3 v) { return Json::array({v.x, v.y, v.z}); }
    static std::string Kind() { return "vector3"; }
};

template <>
struct FieldTraits<Color> {
    // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
    static bool Read(const Json& j, Color& out, const FieldContext& c);
    static Json Write(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }
    static std::string Kind() { return "color"; }
};

template <>
struct FieldTraits<LayerMask> {
    // A list of layer names (or one name); a whole number is taken as the bits themselves.
    static bool Read(const Json& j, LayerMask& out, const FieldContext& c);
    static Json Write(LayerMask v);
    static std::string Kind() { return "layermask"; }
};

template <DescribedEnum E>
struct FieldTraits<E> {
    static bool Read(const Json& j, E& out, const FieldContext& c) {
        const EnumInfo& info = EnumInfoOf<E>();
        const EnumInfo::Member* m = nullptr;
        if (j.is_string()) {
            m = info.FindByName(j.get<std::string>());
            if (!m)
                return c.Fail("unknown member \"" + j.get<std::string>() + "\" of " + info.typeName() +
                              " (members: " + info.MemberList() + ")");
        } else if (j.is_number_integer()) {
            // A number has to be the value of an existing member, so the cast below cannot produce
            // a value the enum does not describe.
            m = info.FindByValue(j.get<std::int64_t>());
            if (!m)
                return c.Fail("no member of " + info.typeName() + " has the value " + std::to_string(j.get<std::int64_t>()));
        } else {
            return c.Fail("expected a member name of " + info.typeName() + ", found " + JsonKindName(j));
        }
        out = static_cast<E>(m->value);
        return true;
    }
    // Written as the member's name, which Read accepts again.
    static Json Write(E v) { return std::string(EnumName(v)); }
    static std::string Kind() { return "enum"; }
    // The presence of this function is what HasEnum tests for.
    static const EnumInfo* Enum() { return &EnumInfoOf<E>(); }
};

// ---------------------------------------------------------------- content references

template <>
struct FieldTraits<TemplateRef> {
    static bool Read(const Json& j, TemplateRef& out, const FieldContext& c);
    // An empty path is written as null, and Read turns null back into an empty path.
    static Json Write(const TemplateRef& v) { return v.path.empty() ? Json() : Json(v.path.str()); }
    static std::string Kind() { return "template"; }
};

// Shared by the Asset types; kind appears only in the error messages.
bool ReadAssetPath(const Json& j, InternedString& out, const char* kind, const FieldContext& c);

template <typename K>
struct FieldTraits<Asset<K>> {
    static bool Read(const Json& j, Asset<K>& out, const FieldContext& c) {
        return ReadAssetPath(j, out.path, K::Name, c);
    }
    static Json Write(const Asset<K>& v) { return v.path.empty() ? Json() : Json(v.path.str()); }
    // The same name serves as the field kind and in the error texts, and EditorTypes compares it
    // with "sprite", "sound" and "animation".
    static std::string Kind() { return K::Name; }
};

// A reference to an object (or its component) by path inside the same template or scene.
template <typename T>
struct FieldTraits<Ref<T>> {
    // True means only that the path was accepted. The object may not exist yet, so the lookup and
    // its possible error come later, when the build runs the callback.
    static bool Read(const Json& j, Ref<T>& out, const FieldContext& c) {
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        if (!j.is_string()) return c.Fail("expected the path of an object, found " + JsonKindName(j));
        std::string path = j.get<std::string>();
        // The callback writes through this address, so out must neither move nor be destroyed
        // before the references are resolved.
        Ref<T>* target = &out;
        // The path is captured by value because the JSON may be gone by then, and the callback
        // takes its context as an argument instead of capturing c, whose strings are borrowed.
        c.Defer([target, path](const FieldContext& ctx) {
            GameObject* go = ctx.FindObject(path);
            // A failed lookup leaves the reference as it was.
            if (!go) {
                ctx.Fail("refers to \"" + path + "\", which is no object here");
                return;
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = go;
            } else if constexpr (std::is_same_v<T, Transform>) {
                *target = go->transform();
            } else {
                // Objects and transforms are taken from the object directly; any other type is a
                // component that the object may lack, which is an error of its own.
                T* comp = go->GetComponent<T>();
                if (!comp) {
                    ctx.Fail("refers to \"" + path + "\", which has no " + DemangledName(typeid(T)));
                    return;
                }
                *target = comp;
            }
        });
        return true;
    }
    // A reference is not turned back into a path, so written defaults show null here.
    static Json Write(const Ref<T>&) { return Json(); }
    static std::string Kind() { return "object"; }
};

// ---------------------------------------------------------------- lists and records

template <typename T>
struct FieldTraits<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& out, const FieldContext& c) {
        if (!j.is_array()) return c.Fail("expected a list, found " + JsonKindName(j));
        // Checked before the allocation below, so an oversized list costs no memory for its
        // elements.
        if (j.size() > 100000) return c.Fail("list too long");
        // Elements are read into a separate list, so out keeps its old contents unless each one
        // succeeds. The loop carries on after a bad element to report the others as well.
        std::vector<T> fresh(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i)
            ok = FieldTraits<T>::Read(j[i], fresh[i], c.Sub(std::string("[").append(std::to_string(i)).append("]"))) && ok;
        if (!ok) return false;
        out = std::move(fresh);
        // References in the elements were deferred with their addresses in `fresh`; moving a
        // vector keeps its elements where they are.
        return true;
    }
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(FieldTraits<T>::Write(e));
        return a;
    }
    static std::string Kind() { return "list"; }
};

// One field of a class or record schema.
struct FieldInfo {
    // The key in the JSON, matched exactly by Schema::Find.
    std::string name;
    std::string kind;
    // Null unless the field is an enum; it lets EditorTypes list the members.
    const EnumInfo* enumInfo = nullptr;
    const Schema* record = nullptr;  // for a nested record: its own fields
    // Here and in the two functions below, self must point to an object of the type whose builder
    // made this field, since it is cast back without a check.
    std::function<bool(void* self, const Json&, const FieldContext&)> read;
    std::function<Json(const void* self)> write;
    std::function<void*(void* self)> address;
};

struct Schema {
    std::string name;
    // In the order they were described, which is also the order of members in the editor export.
    std::vector<FieldInfo> fields;
    // Returns null for an unknown name, and the first match if a name was described twice. The
    // pointer leads into fields, so adding a field can invalidate it.
    const FieldInfo* Find(std::string_view fieldName) const {
        for (const FieldInfo& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }
    // Reads {"field": value, ...}: every key must name a field.
    bool ReadObject(void* self, const Json& j, const FieldContext& c) const;
    Json WriteObject(const void* self) const;
};

// Refuses, before the field is touched, a value with a number at or below zero (sizes).
void MakePositive(FieldInfo& field);

// True for types whose traits offer Enum(); MakeField uses it to decide whether that call can be
// compiled.
template <typename T>
concept HasEnum = requires { FieldTraits<T>::Enum(); };

// Declared ahead because RecordBuilder uses it, while its definition needs the HasRecord concept
// further down.
template <typename M, typename Access>
FieldInfo MakeField(std::string name, Access access);

template <typename R>
class RecordBuilder {
public:
    // Keeps a reference, so the schema must outlive the builder.
    explicit RecordBuilder(Schema& s) : schema_(s) {}
    // C is deduced apart from R because a pointer to an inherited member has the base class in its
    // type; this lets a record describe fields of its bases.
    template <typename C, typename M>
    RecordBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, R>);
        // The cast goes to R first, the type self really points to, and the member access then
        // adjusts to the base where needed.
        schema_.fields.push_back(MakeField<M>(std::move(name), [member](void* self) -> M* {
            return &(static_cast<R*>(self)->*member);
        }));
        return *this;
    }

private:
    Schema& schema_;
};

// A record type (a plain struct of tuning values) describes its fields with
//   static void Describe(RecordBuilder<T>& b) { b.Field("speed", &T::speed); }
template <typename R>
concept DescribedRecord = requires(RecordBuilder<R>& b) { R::Describe(b); };

// Built on first use and kept for the rest of the program, so pointers to it, such as
// FieldInfo::record, stay valid.
template <DescribedRecord R>
const Schema& RecordSchemaOf() {
    static const Schema schema = [] {
        Schema s;
        s.name = DemangledName(typeid(R));
        // Drops the namespaces, so a::b::Speed becomes Speed, the name used in errors and in the
        // editor.
        if (auto p = s.name.rfind("::"); p != std::string::npos) s.name = s.name.substr(p + 2);
        RecordBuilder<R> b(s);
        R::Describe(b);
        return s;
    }();
    return schema;
}

template <DescribedRecord R>
struct FieldTraits<R> {
    static bool Read(const Json& j, R& out, const FieldContext& c) {
        if (!j.is_object()) return c.Fail("expected a record of fields, found " + JsonKindName(j));
        // Fields missing from the JSON keep the values out already has, so content need only give
        // what differs.
        return RecordSchemaOf<R>().ReadObject(&out, j, c);
    }
    static Json Write(const R& v) { return RecordSchemaOf<R>().WriteObject(&v); }
    static std::string Kind() { return "record"; }
    // Lets the editor export descend into the record; HasRecord tests for it.
    static const Schema* Record() { return &RecordSchemaOf<R>(); }
};

template <typename T>
concept HasRecord = requires { FieldTraits<T>::Record(); };

// Here the member's type is still known: access turns an untyped object pointer into an M*, and
// each function below holds its own copy of it, so the result does not depend on the builder.
template <typename M, typename Access>
FieldInfo MakeField(std::string name, Access access) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldTraits<M>::Kind();
    // Resolved at compile time, since most traits have no Enum() or Record() to call.
    if constexpr (HasEnum<M>) f.enumInfo = FieldTraits<M>::Enum();
    if constexpr (HasRecord<M>) f.record = FieldTraits<M>::Record();
    f.read = [access](void* self, const Json& j, const FieldContext& c) {
        return FieldTraits<M>::Read(j, *access(self), c);
    };
    // The cast is needed because access takes a mutable pointer; the value is only read through
    // it.
    f.write = [access](const void* self) { return FieldTraits<M>::Write(*access(const_cast<void*>(self))); };
    f.address = [access](void* self) -> void* { return access(self); };
    return f;
}

}  // namespace engine
