/*
 * Reads and writes .NET's binary serialization format and turns object graphs into JSON. Read runs
 * a Reader over the bytes: records become Values and Objects of a Graph, filed by id, and
 * references are replaced by their targets after the last record. Errors inside the Reader are
 * thrown as a Failure, which Read turns into false and a text. Write runs a Writer that starts at
 * the root and queues the objects it meets until no new one turns up. The Graph owns the objects,
 * and Values point to them.
 */
#include "engine/storage/Nrbf.h"

#include <cstring>
#include <functional>
#include <map>
#include <unordered_map>

namespace engine::nrbf {

namespace {

// These are the record bytes of the stream itself, so they can't be renumbered.
enum Record : std::uint8_t {
    SerializedStreamHeader = 0, ClassWithId = 1, SystemClassWithMembers = 2, ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4, ClassWithMembersAndTypes = 5, BinaryObjectString = 6, BinaryArray = 7,
    MemberPrimitiveTyped = 8, MemberReference = 9, ObjectNull = 10, MessageEnd = 11, BinaryLibrary = 12,
    ObjectNullMultiple256 = 13, ObjectNullMultiple = 14, ArraySinglePrimitive = 15, ArraySingleObject = 16,
    ArraySingleString = 17
};

// Bytes of the stream as well. The Reader's range checks rely on BtPrimitiveArray being the
// highest.
enum BinaryType : std::uint8_t {
    BtPrimitive = 0, BtString = 1, BtObject = 2, BtSystemClass = 3, BtClass = 4, BtObjectArray = 5,
    BtStringArray = 6, BtPrimitiveArray = 7
};

// 1 to 18 without 4, which the format leaves unused. Null and String pass here; callers that can't
// take them refuse them on their own.
bool ValidPrimitive(std::uint8_t t) { return t >= 1 && t <= 18 && t != 4; }

// What the stream declares about one member. The binary type decides what else is filled:
// primitive for BtPrimitive and BtPrimitiveArray, className for the two class types, libraryId for
// BtClass.
struct MemberType {
    BinaryType binary = BtObject;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string className;
    std::int32_t libraryId = 0;
};

// The layout of a class, kept so that a later ClassWithId record can reuse it. When typed is true,
// types runs parallel to memberNames; otherwise it is empty.
struct ClassMeta {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> types;
    bool typed = false;
    std::int32_t libraryId = 0;  // 0: a system class
};

// Thrown by Reader::Fail and by Read, and caught in Read, so it doesn't reach callers.
struct Failure {
    std::string message;
};

class Reader {
public:
    // Keeps references to the data, the graph and the limits, so they must outlive the Reader. The
    // offset must not lie past the end of the data, as Need subtracts it from the size.
    Reader(const std::vector<std::uint8_t>& d, std::size_t off, Graph& g, const Limits& l)
        : data_(d), pos_(off), graph_(g), limits_(l) {}

    // Returns the position just after MessageEnd, so that a caller can go on with whatever follows
    // in the same buffer.
    std::size_t Run() {
        if (U8() != SerializedStreamHeader) Fail("the stream does not begin with a serialization header");
        rootId_ = I32();
        I32();  // header id
        std::int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0) Fail("unknown format version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            std::uint8_t type = U8();
            if (type == MessageEnd) break;
            // The returned value is dropped; what matters is that the object is now in the graph
            // and its id in ids_.
            RecordValue(type, 0);  // top-level records register themselves by id
        }
        // Only checked at the end, since the root needn't be the first record.
        if (!ids_.count(rootId_)) Fail("the root object " + std::to_string(rootId_) + " never appears");
        // References may point forwards: resolve them all now.
        for (const auto& o : graph_.objects()) {
            for (Member& m : o->members) Resolve(m.value);
            for (Value& e : o->elements) Resolve(e);
        }
        graph_.root = ids_[rootId_];
        Resolve(graph_.root);
        return pos_;
    }

private:
    [[noreturn]] void Fail(const std::string& m) { throw Failure{m + " (at byte " + std::to_string(pos_) + ")"}; }

    void Need(std::size_t n) {
        // Compares with what is left instead of adding to pos_, so a huge n can't wrap around:
        // with 10 bytes left, 4000000000 simply fails.
        if (n > data_.size() - pos_) Fail("the stream ends early");
    }
    std::uint8_t U8() {
        Need(1);
        return data_[pos_++];
    }
    template <typename T>
    T Raw() {
        Need(sizeof(T));
        T v;
        // Copied and not read through a cast pointer, because values in the stream aren't aligned.
        std::memcpy(&v, data_.data() + pos_, sizeof(T));  // little-endian like the format
        pos_ += sizeof(T);
        return v;
    }
    std::int32_t I32() { return Raw<std::int32_t>(); }
    // The format's counts are signed. A negative one has to stop here, since cast to size_t it
    // would turn into an enormous length.
    std::int32_t Count(const char* what) {
        std::int32_t n = I32();
        if (n < 0) Fail(std::string("negative ") + what);
        return n;
    }
    // The length comes in groups of seven bits, lowest first, with the top bit set while more
    // follow: AC 02 is 0x2C + (2 << 7) = 300. That many bytes of text come next and are taken as
    // they stand.
    std::string String() {
        std::uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes at most, with shifts from 0 to 28. A sixth would shift by 35, which is
            // undefined for a 32-bit number.
            if (shift > 28) Fail("a string length is too long");
            std::uint8_t b = U8();
            len |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        Need(len);
        std::string s(reinterpret_cast<const char*>(data_.data() + pos_), len);
        pos_ += len;
        return s;
    }

    // Reads a bare value whose type is already known. The type decides the field: u for unsigned
    // numbers, d for floating point, s for text, i for the rest. Writer::Primitive and ValueJson
    // pick their fields the same way, so a change here has to be made there too.
    Value Primitive(PrimitiveType t) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.type = t;
        switch (t) {
            case PrimitiveType::Boolean: v.i = U8() != 0; break;
            case PrimitiveType::Byte: v.u = U8(); break;
            case PrimitiveType::SByte: v.i = static_cast<std::int8_t>(U8()); break;
            case PrimitiveType::Char: {
                // One UTF-8 encoded character.
                std::uint8_t b = U8();
                // The lead byte tells how many bytes follow: 110xxxxx one, 1110xxxx two, 11110xxx
                // three. A stray continuation byte such as 0x80, or anything from 0xF8 up, gives
                // -1.
                int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
                if (extra < 0) Fail("a char is not UTF-8");
                // The mask drops the length marker: for one extra byte it is 0x3F >> 1 = 0x1F. So
                // C3 A9 starts with 3 and ends as (3 << 6) | 0x29 = 0xE9.
                std::uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
                for (int k = 0; k < extra; ++k) {
                    std::uint8_t c = U8();
                    if ((c & 0xC0) != 0x80) Fail("a char is not UTF-8");
                    cp = (cp << 6) | (c & 0x3F);
                }
                // Four bytes can spell numbers up to 0x1FFFFF, more than Unicode has.
                if (cp > 0x10FFFF) Fail("a char is not UTF-8");
                v.i = cp;
                break;
            }
            case PrimitiveType::Int16: v.i = Raw<std::int16_t>(); break;
            case PrimitiveType::UInt16: v.u = Raw<std::uint16_t>(); break;
            case PrimitiveType::Int32: v.i = Raw<std::int32_t>(); break;
            case PrimitiveType::UInt32: v.u = Raw<std::uint32_t>(); break;
            // Times are kept as their raw 64 bits, so the Writer can put them back unchanged.
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime: v.i = Raw<std::int64_t>(); break;
            case PrimitiveType::UInt64: v.u = Raw<std::uint64_t>(); break;
            case PrimitiveType::Single: v.d = Raw<float>(); break;
            case PrimitiveType::Double: v.d = Raw<double>(); break;
            // The format stores a decimal as text, and it stays text here so that no digit is
            // lost.
            case PrimitiveType::Decimal: v.s = String(); break;
            case PrimitiveType::String: v.kind = Value::Kind::String; v.s = String(); break;
            case PrimitiveType::Null: v = Value::Null(); break;
        }
        return v;
    }

    PrimitiveType PrimitiveTypeByte() {
        std::uint8_t t = U8();
        if (!ValidPrimitive(t)) Fail("unknown primitive type " + std::to_string(t));
        return static_cast<PrimitiveType>(t);
    }

    // Objects and strings share one set of ids. Zero is refused, but negative ids are allowed,
    // since they mark value types. A repeated id is an error, because references to it would be
    // ambiguous.
    void Register(std::int32_t id, Value v) {
        if (id == 0) Fail("an object has id 0");
        if (!ids_.emplace(id, std::move(v)).second) Fail("the id " + std::to_string(id) + " appears twice");
    }

    // The Reader makes all its objects through here, so the limit counts class instances and
    // arrays alike.
    Object* NewObject() {
        if (graph_.objects().size() >= limits_.maxObjects) Fail("too many objects");
        return graph_.NewObject();
    }

    // Reads what the four records with a layout of their own begin with. The id goes back
    // separately, as it belongs to the object and not to the class.
    ClassMeta ClassInfo(std::int32_t& id) {
        id = I32();
        ClassMeta meta;
        meta.name = String();
        std::int32_t n = Count("member count");
        // Each name takes at least its length byte, so a count above the bytes left can't be true.
        // With 20 bytes left, a count of 21 fails before any name is read.
        if (static_cast<std::size_t>(n) > limits_.maxMembers || static_cast<std::size_t>(n) > data_.size() - pos_)
            Fail("too many members");
        for (std::int32_t i = 0; i < n; ++i) meta.memberNames.push_back(String());
        return meta;
    }

    // The stream holds the type bytes of all members first and then the additional data in the
    // same order, hence two loops. Types without such data take no bytes in the second.
    void MemberTypes(ClassMeta& meta) {
        meta.typed = true;
        std::size_t n = meta.memberNames.size();
        meta.types.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            std::uint8_t b = U8();
            // Checked before the cast, so that the switch below meets known types only.
            if (b > BtPrimitiveArray) Fail("unknown member type " + std::to_string(b));
            meta.types[i].binary = static_cast<BinaryType>(b);
        }
        for (MemberType& t : meta.types) {
            switch (t.binary) {
                case BtPrimitive:
                case BtPrimitiveArray:
                    t.primitive = PrimitiveTypeByte();
                    if (t.primitive == PrimitiveType::String || t.primitive == PrimitiveType::Null)
                        Fail("a primitive member cannot be of that type");
                    break;
                case BtSystemClass: t.className = String(); break;
                case BtClass:
                    t.className = String();
                    t.libraryId = I32();
                    break;
                default: break;
            }
        }
    }

    // Builds one object from any of the five class records. ClassWithId borrows the layout of an
    // earlier object; the others bring their own and file it under their id. The member values
    // follow in the order of the names.
    Value ClassRecord(std::uint8_t type, std::size_t depth) {
        std::int32_t id = 0;
        ClassMeta meta;
        if (type == ClassWithId) {
            id = I32();
            std::int32_t metadataId = I32();
            auto it = metas_.find(metadataId);
            if (it == metas_.end()) Fail("a class refers to the metadata of " + std::to_string(metadataId) + ", unseen");
            meta = it->second;
        } else {
            meta = ClassInfo(id);
            if (type == SystemClassWithMembersAndTypes || type == ClassWithMembersAndTypes) MemberTypes(meta);
            // The library id stands after the member types, so MemberTypes has to have consumed
            // those first.
            if (type == ClassWithMembers || type == ClassWithMembersAndTypes) {
                meta.libraryId = I32();
                // A library must be introduced before the class that names it; unlike object
                // references, this can't point forwards.
                if (!libraries_.count(meta.libraryId)) Fail("unknown library " + std::to_string(meta.libraryId));
            }
            // Filed before the members are read, because a nested object may reuse it at once: in
            // a linked list, the second node is often a ClassWithId that refers to the first.
            metas_[id] = meta;
        }
        Object* o = NewObject();
        o->kind = Object::Kind::Class;
        o->typeName = meta.name;
        o->libraryName = meta.libraryId ? libraries_[meta.libraryId] : "";
        // The sign of the id is the mark of a value type; the Writer uses the same rule in IdOf.
        o->valueType = id < 0;
        // ids_ holds a pointer to the object, so the members added below are seen through it as
        // well.
        Register(id, Value::Of(o));
        o->members.reserve(meta.memberNames.size());
        // Members still covered by a run of nulls. A run of 3 yields the null for this member and
        // leaves 2, and the next two rounds then read nothing from the stream.
        std::size_t nulls = 0;
        for (std::size_t i = 0; i < meta.memberNames.size(); ++i) {
            Value v;
            if (nulls > 0) {
                --nulls;
            } else if (meta.typed && meta.types[i].binary == BtPrimitive) {
                // The layout has already given the type, so the value stands here bare, without a
                // record byte.
                v = Primitive(meta.types[i].primitive);
            } else {
                v = MemberRecord(depth + 1, nulls);
            }
            o->members.push_back({meta.memberNames[i], std::move(v)});
        }
        // A run must end within its own object; the rest of it would belong to no member.
        if (nulls > 0) Fail("a run of nulls goes past the last member");
        return Value::Of(o);
    }

    // A value written as a record (a member that is not a typed primitive, an array element).
    Value MemberRecord(std::size_t depth, std::size_t& nullsAfter) {
        // Loops because a library record yields no value: the record after it is the one the
        // caller waits for.
        for (;;) {
            std::uint8_t type = U8();
            if (type == BinaryLibrary) {  // libraries come just before the first class that needs them
                Library();
                continue;
            }
            if (type == ObjectNullMultiple256 || type == ObjectNullMultiple) {
                std::size_t n = type == ObjectNullMultiple256 ? U8() : static_cast<std::size_t>(Count("null count"));
                if (n == 0) Fail("an empty run of nulls");
                // The first null is returned here and the others are left to the caller's counter:
                // a count of 5 gives 4.
                nullsAfter = n - 1;
                return Value::Null();
            }
            return RecordValue(type, depth);
        }
    }

    void Library() {
        std::int32_t id = I32();
        std::string name = String();
        if (!libraries_.emplace(id, name).second) Fail("the library id " + std::to_string(id) + " appears twice");
    }

    // The caller has already read the type byte. Run starts at depth 0 and each level of nesting
    // adds one through MemberRecord, so the limit bounds the recursion and with it the stack.
    Value RecordValue(std::uint8_t type, std::size_t depth) {
        if (depth > limits_.maxDepth) Fail("objects nested too deep");
        switch (type) {
            // Reached from Run only, as MemberRecord takes library records itself; the null is
            // dropped there.
            case BinaryLibrary: Library(); return Value::Null();
            case ClassWithId:
            case SystemClassWithMembers:
            case ClassWithMembers:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes: return ClassRecord(type, depth);
            // Strings have ids too, so a later record can refer to this one instead of repeating
            // it.
            case BinaryObjectString: {
                std::int32_t id = I32();
                Value v = Value::String(String());
                Register(id, v);
                return v;
            }
            case MemberPrimitiveTyped: {
                PrimitiveType t = PrimitiveTypeByte();
                if (t == PrimitiveType::Null || t == PrimitiveType::String) Fail("a typed primitive cannot be of that type");
                return Primitive(t);
            }
            // Keeps just the id for now, since the target may come later in the stream. Run
            // replaces it at the end.
            case MemberReference: {
                Value v;
                v.kind = Value::Kind::Reference;
                v.refId = I32();
                return v;
            }
            case ObjectNull: return Value::Null();
            case ArraySinglePrimitive:
            case ArraySingleString:
            case ArraySingleObject: return SingleArray(type, depth);
            case BinaryArray: return GeneralArray(depth);
            case SerializedStreamHeader: Fail("a second header inside the graph");
            // Runs of nulls end here when they stand at the top level; they have a meaning only
            // inside an object or array, where MemberRecord handles them.
            default: Fail("unknown record type " + std::to_string(type));
        }
    }

    // Reads the three short array records. They share the id and the length; primitive elements
    // then follow as a type byte and bare values, the others as one record each.
    Value SingleArray(std::uint8_t type, std::size_t depth) {
        std::int32_t id = I32();
        std::int32_t length = Count("array length");
        Object* o = NewObject();
        Register(id, Value::Of(o));
        if (type == ArraySinglePrimitive) {
            PrimitiveElements(*o, length);
            return Value::Of(o);
        }
        o->kind = type == ArraySingleString ? Object::Kind::StringArray : Object::Kind::ObjectArray;
        ElementRecords(*o, length, depth);
        return Value::Of(o);
    }

    // Expects the element type byte next, which both SingleArray and GeneralArray leave unread for
    // it.
    void PrimitiveElements(Object& o, std::int32_t length) {
        o.kind = Object::Kind::PrimitiveArray;
        o.elementType = PrimitiveTypeByte();
        if (o.elementType == PrimitiveType::Null || o.elementType == PrimitiveType::String)
            Fail("a primitive array cannot hold that type");
        // Every element takes at least one byte: a length beyond the input is a lie.
        if (static_cast<std::size_t>(length) > data_.size() - pos_) Fail("the array is longer than the stream");
        o.elements.reserve(static_cast<std::size_t>(length));
        for (std::int32_t i = 0; i < length; ++i) o.elements.push_back(Primitive(o.elementType));
    }

    void ElementRecords(Object& o, std::int32_t length, std::size_t depth) {
        // A run of nulls can stand for many elements in a few bytes; bound by the format's
        // own limit instead of the input's length.
        if (static_cast<std::size_t>(length) > limits_.maxObjects * 16) Fail("the array is too long");
        // Reserves no more than the bytes left: a length of 1000000 in a stream with 50 left
        // reserves 50, and the vector grows if nulls really fill it.
        o.elements.reserve(std::min<std::size_t>(static_cast<std::size_t>(length), data_.size() - pos_));
        std::size_t nulls = 0;
        // Works like the member loop in ClassRecord: a run of nulls covers this element and the
        // following ones without further reading.
        for (std::int32_t i = 0; i < length; ++i) {
            if (nulls > 0) {
                --nulls;
                o.elements.push_back(Value::Null());
                continue;
            }
            o.elements.push_back(MemberRecord(depth + 1, nulls));
        }
        if (nulls > 0) Fail("a run of nulls goes past the end of the array");
    }

    // The long form of an array record, with shape, rank and element type spelled out. Only shape
    // 0 with rank 1 is accepted; the elements are then read as in SingleArray.
    Value GeneralArray(std::size_t depth) {
        std::int32_t id = I32();
        std::uint8_t arrayType = U8();
        std::int32_t rank = Count("rank");
        if (arrayType != 0 || rank != 1) Fail("only single-dimension arrays are read");
        std::int32_t length = Count("array length");
        std::uint8_t bt = U8();
        Object* o = NewObject();
        Register(id, Value::Of(o));
        if (bt == BtPrimitive) {
            PrimitiveElements(*o, length);
            return Value::Of(o);
        }
        // The declared element type is read to get past it and then dropped, since class elements
        // name their own class in their records.
        if (bt == BtSystemClass) {
            String();
        } else if (bt == BtClass) {
            String();
            I32();
        } else if (bt == BtPrimitiveArray) {
            PrimitiveTypeByte();
        } else if (bt > BtPrimitiveArray) {
            Fail("unknown element type " + std::to_string(bt));
        }
        // Arrays whose elements are objects or other arrays all count as ObjectArray.
        o->kind = bt == BtString ? Object::Kind::StringArray : Object::Kind::ObjectArray;
        ElementRecords(*o, length, depth);
        return Value::Of(o);
    }

    // One step is enough, because ids_ holds objects and strings but no references. Two references
    // to the same object id end at the same Object, so sharing and cycles survive.
    void Resolve(Value& v) {
        if (v.kind != Value::Kind::Reference) return;
        auto it = ids_.find(v.refId);
        if (it == ids_.end()) Fail("a reference to the id " + std::to_string(v.refId) + ", which never appears");
        v = it->second;
    }

    const std::vector<std::uint8_t>& data_;
    std::size_t pos_;
    Graph& graph_;
    const Limits& limits_;
    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, Value> ids_;
    std::map<std::int32_t, std::string> libraries_;
    // Keyed by the id of the object whose record brought the layout, not by class name.
    std::unordered_map<std::int32_t, ClassMeta> metas_;
};

// ---------------------------------------------------------------- writing

class Writer {
public:
    // Goes breadth first: an object met as a member gets its id and a place in the queue, and its
    // record comes later. Good for one run, as the output is moved out and the ids go on counting.
    std::vector<std::uint8_t> Run(const Graph& g) {
        U8(SerializedStreamHeader);
        // True because next_ starts at 1 and the root is the first to ask IdOf for an id.
        I32(1);   // the root's id
        I32(-1);  // header id
        // Major version 1, then minor version 0, the pair that Reader::Run insists on.
        I32(1);
        I32(0);
        if (g.root.kind == Value::Kind::Object && g.root.object) {
            queue_.push_back(g.root.object);  // first, so that even a boxed value root gets id 1
            IdOf(g.root.object);
        }
        // Goes by index because WriteObject can append to the queue, which would invalidate
        // iterators. The loop ends once no object brings in a new one.
        for (std::size_t i = 0; i < queue_.size(); ++i) WriteObject(*queue_[i], IdOf(queue_[i]));
        U8(MessageEnd);
        return std::move(out_);
    }

private:
    void U8(std::uint8_t v) { out_.push_back(v); }
    template <typename T>
    void Raw(T v) {
        std::uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        out_.insert(out_.end(), b, b + sizeof(T));
    }
    void I32(std::int32_t v) { Raw(v); }
    // The reverse of Reader::String: 300 goes out as AC and 02. The do loop still writes one zero
    // byte for an empty string.
    void String(const std::string& s) {
        std::uint32_t len = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = len & 0x7F;
            len >>= 7;
            U8(len ? b | 0x80 : b);
        } while (len);
        out_.insert(out_.end(), s.begin(), s.end());
    }
    // Writes the bare value; the caller has to put the type into the stream where the format wants
    // it.
    void Primitive(const Value& v) {
        switch (v.type) {
            case PrimitiveType::Boolean: U8(v.i ? 1 : 0); break;
            case PrimitiveType::Byte: U8(static_cast<std::uint8_t>(v.u)); break;
            case PrimitiveType::SByte: U8(static_cast<std::uint8_t>(static_cast<std::int8_t>(v.i))); break;
            // UTF-8 again, in as few bytes as the code point needs: 0xE9 gives 0xC0 | 3 = C3 and
            // 0x80 | 0x29 = A9.
            case PrimitiveType::Char: {
                std::uint32_t c = static_cast<std::uint32_t>(v.i);
                if (c < 0x80) {
                    U8(static_cast<std::uint8_t>(c));
                } else if (c < 0x800) {
                    U8(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
                    U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
                } else if (c < 0x10000) {
                    U8(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
                    U8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
                    U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
                } else {
                    U8(static_cast<std::uint8_t>(0xF0 | (c >> 18)));
                    U8(static_cast<std::uint8_t>(0x80 | ((c >> 12) & 0x3F)));
                    U8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
                    U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
                }
                break;
            }
            case PrimitiveType::Int16: Raw(static_cast<std::int16_t>(v.i)); break;
            case PrimitiveType::UInt16: Raw(static_cast<std::uint16_t>(v.u)); break;
            case PrimitiveType::Int32: Raw(static_cast<std::int32_t>(v.i)); break;
            case PrimitiveType::UInt32: Raw(static_cast<std::uint32_t>(v.u)); break;
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime: Raw(v.i); break;
            case PrimitiveType::UInt64: Raw(v.u); break;
            case PrimitiveType::Single: Raw(static_cast<float>(v.d)); break;
            case PrimitiveType::Double: Raw(v.d); break;
            case PrimitiveType::Decimal: String(v.s); break;
            default: break;
        }
    }

    // Gives an id on the first call and the same one afterwards. Value types get the negated
    // number from the same counter: with next_ at 5 the id is -5 and the following one 6. The root
    // is exempt, because the header has already promised 1.
    std::int32_t IdOf(const Object* o) {
        auto it = ids_.find(o);
        if (it != ids_.end()) return it->second;
        std::int32_t id = o->valueType && o != rootObject() ? -(next_++) : next_++;
        ids_[o] = id;
        return id;
    }
    // Run pushes the root before anything else, so the front of the queue is the root throughout.
    const Object* rootObject() const { return queue_.empty() ? nullptr : queue_.front(); }
    // Writes the library's record on its first mention, so it must be called before the record
    // that needs the id is begun.
    std::int32_t Library(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        std::int32_t id = next_++;
        libraries_[name] = id;
        U8(BinaryLibrary);
        I32(id);
        String(name);
        return id;
    }

    void WriteObject(const Object& o, std::int32_t id) {
        switch (o.kind) {
            case Object::Kind::PrimitiveArray:
                U8(ArraySinglePrimitive);
                I32(id);
                I32(static_cast<std::int32_t>(o.elements.size()));
                U8(static_cast<std::uint8_t>(o.elementType));
                for (const Value& e : o.elements) Primitive(e);
                return;
            case Object::Kind::StringArray:
            case Object::Kind::ObjectArray:
                U8(o.kind == Object::Kind::StringArray ? ArraySingleString : ArraySingleObject);
                I32(id);
                I32(static_cast<std::int32_t>(o.elements.size()));
                for (const Value& e : o.elements) ValueRecord(e);
                return;
            case Object::Kind::Class: break;
        }
        // Library records of the member classes come before the class that uses them.
        std::int32_t lib = o.IsSystem() ? 0 : Library(o.libraryName);
        // Done before the class record starts, since a library record in the middle of it would be
        // read as part of the layout. Arrays and system classes have no library to announce.
        for (const Member& m : o.members)
            if (m.value.kind == Value::Kind::Object && m.value.object && !m.value.object->IsSystem() &&
                m.value.object->kind == Object::Kind::Class)
                Library(m.value.object->libraryName);
        // Each class object is written with its full layout, even when an earlier one had the same
        // class; ClassWithId isn't used.
        U8(o.IsSystem() ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes);
        I32(id);
        String(o.typeName);
        I32(static_cast<std::int32_t>(o.members.size()));
        for (const Member& m : o.members) String(m.name);
        // First all the type bytes and then the additional data in a second pass, the order that
        // Reader::MemberTypes expects.
        for (const Member& m : o.members) U8(TypeOf(m.value));
        for (const Member& m : o.members) {
            const Value& v = m.value;
            switch (TypeOf(v)) {
                case BtPrimitive: U8(static_cast<std::uint8_t>(v.type)); break;
                case BtPrimitiveArray: U8(static_cast<std::uint8_t>(v.object->elementType)); break;
                case BtSystemClass: String(v.object->typeName); break;
                case BtClass:
                    String(v.object->typeName);
                    // The entry exists by now, because the loop above called Library for these
                    // same members.
                    I32(libraries_[v.object->libraryName]);
                    break;
                default: break;
            }
        }
        if (!o.IsSystem()) I32(lib);
        for (const Member& m : o.members) {
            // A primitive goes without a record byte, since the layout has just declared its type.
            if (m.value.kind == Value::Kind::Primitive) {
                Primitive(m.value);
            } else {
                ValueRecord(m.value);
            }
        }
    }

    // Goes by the value the member holds now, so a null member is declared as BtObject. The type
    // bytes and their additional data both come from here and so can't disagree.
    static std::uint8_t TypeOf(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Primitive: return BtPrimitive;
            case Value::Kind::String: return BtString;
            case Value::Kind::Object:
                if (!v.object) return BtObject;
                if (v.object->kind == Object::Kind::PrimitiveArray) return BtPrimitiveArray;
                if (v.object->kind == Object::Kind::StringArray) return BtStringArray;
                if (v.object->kind == Object::Kind::ObjectArray) return BtObjectArray;
                return v.object->IsSystem() ? BtSystemClass : BtClass;
            default: return BtObject;
        }
    }

    // Writes a value with a record byte in front, for array elements and for members that aren't
    // primitives.
    void ValueRecord(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null: U8(ObjectNull); return;
            case Value::Kind::Primitive:
                U8(MemberPrimitiveTyped);
                U8(static_cast<std::uint8_t>(v.type));
                Primitive(v);
                return;
            case Value::Kind::String:
                U8(BinaryObjectString);
                // A string takes a fresh id each time; equal strings are written out again and not
                // referred to.
                I32(next_++);
                String(v.s);
                return;
            case Value::Kind::Object: {
                if (!v.object) {
                    U8(ObjectNull);
                    return;
                }
                // Has to be asked before IdOf, which enters the object and would make it look
                // seen.
                bool seen = ids_.count(v.object) > 0;
                std::int32_t id = IdOf(v.object);
                // A value type is written in place by recursion and doesn't enter the queue.
                if (v.object->valueType && v.object->kind == Object::Kind::Class && !seen) {
                    WriteObject(*v.object, id);  // values are written where they stand
                    return;
                }
                U8(MemberReference);
                I32(id);
                // Queued on the first meeting only: a second entry would write the object twice,
                // and the Reader refuses a repeated id.
                if (!seen) queue_.push_back(v.object);
                return;
            }
            // An unresolved reference has no object to write. A graph from Read holds none.
            case Value::Kind::Reference: U8(ObjectNull); return;
        }
    }

    std::vector<std::uint8_t> out_;
    // Identity is the address, so two equal but separate objects stay two.
    std::map<const Object*, std::int32_t> ids_;
    std::map<std::string, std::int32_t> libraries_;
    std::vector<const Object*> queue_;
    // One counter for objects, strings and libraries, so no number is handed out twice.
    std::int32_t next_ = 1;
};

// Declared ahead because ObjectJson and ValueJson call each other.
nlohmann::ordered_json ValueJson(const Value& v, std::vector<const Object*>& path);

// The path holds the objects from the root down to this one. Only an object that contains itself
// is cut short with "$cycle"; one shared by two members is written out in full under both.
nlohmann::ordered_json ObjectJson(const Object& o, std::vector<const Object*>& path) {
    nlohmann::ordered_json j;
    for (const Object* p : path)
        if (p == &o) return nlohmann::ordered_json{{"$cycle", o.typeName}};
    path.push_back(&o);
    if (o.kind == Object::Kind::Class) {
        j["type"] = o.typeName;
        if (!o.libraryName.empty()) j["library"] = o.libraryName;
        // Made an object from the start, so a class without members gives {} and not null. The
        // array branch does the same for [].
        nlohmann::ordered_json members = nlohmann::ordered_json::object();
        for (const Member& m : o.members) members[m.name] = ValueJson(m.value, path);
        j["members"] = members;
    } else {
        j["type"] = o.kind == Object::Kind::PrimitiveArray ? std::string(PrimitiveTypeName(o.elementType)) + "[]"
                    : o.kind == Object::Kind::StringArray  ? "String[]"
                                                           : "Object[]";
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const Value& e : o.elements) items.push_back(ValueJson(e, path));
        j["items"] = items;
    }
    // Taken off again, so that a sibling pointing to this object isn't mistaken for a cycle.
    path.pop_back();
    return j;
}

nlohmann::ordered_json ValueJson(const Value& v, std::vector<const Object*>& path) {
    switch (v.kind) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::String: return v.s;
        case Value::Kind::Object: return v.object ? ObjectJson(*v.object, path) : nlohmann::ordered_json();
        case Value::Kind::Reference: return nullptr;
        case Value::Kind::Primitive: break;
    }
    // Char comes out as its code point, times as their raw 64-bit number and a decimal as text.
    switch (v.type) {
        case PrimitiveType::Boolean: return v.i != 0;
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64: return v.u;
        case PrimitiveType::Single:
        case PrimitiveType::Double: return v.d;
        case PrimitiveType::Decimal: return v.s;
        default: return v.i;
    }
}

}  // namespace

const char* PrimitiveTypeName(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
    }
    // Reached only for a number that is no enumerator, which a cast from a raw byte could produce.
    return "?";
}

// Only an exact Int32 counts: an Int16 or Int64 gives nullopt even if its number would fit.
// AsSingle and AsBoolean are just as strict.
std::optional<std::int32_t> Value::AsInt32() const {
    if (kind != Kind::Primitive || type != PrimitiveType::Int32) return std::nullopt;
    return static_cast<std::int32_t>(i);
}
std::optional<float> Value::AsSingle() const {
    if (kind != Kind::Primitive || type != PrimitiveType::Single) return std::nullopt;
    return static_cast<float>(d);
}
std::optional<bool> Value::AsBoolean() const {
    if (kind != Kind::Primitive || type != PrimitiveType::Boolean) return std::nullopt;
    return i != 0;
}

// Returns the first member of that name, or null. The pointer leads into members and goes stale
// when that list changes.
const Value* Object::Find(const std::string& member) const {
    for (const Member& m : members)
        if (m.name == member) return &m.value;
    return nullptr;
}

// Each object has its own allocation, so the pointer stays good while the list grows and when the
// graph is moved.
Object* Graph::NewObject() {
    objects_.push_back(std::make_unique<Object>());
    return objects_.back().get();
}

Graph Graph::BoxedInt32(std::int32_t v) {
    Graph g;
    Object* o = g.NewObject();
    o->typeName = "System.Int32";
    o->valueType = true;
    o->members.push_back({"m_value", Value::Int32(v)});
    g.root = Value::Of(o);
    return g;
}

Graph Graph::BoxedSingle(float v) {
    Graph g;
    Object* o = g.NewObject();
    o->typeName = "System.Single";
    o->valueType = true;
    o->members.push_back({"m_value", Value::Single(v)});
    g.root = Value::Of(o);
    return g;
}

// An enum is boxed like a number, but its field is called value__ and it carries the library that
// defines its type.
Graph Graph::BoxedEnum(const std::string& enumType, std::int32_t v, const std::string& library) {
    Graph g;
    Object* o = g.NewObject();
    o->typeName = enumType;
    o->libraryName = library;
    o->valueType = true;
    o->members.push_back({"value__", Value::Int32(v)});
    g.root = Value::Of(o);
    return g;
}

// Builds into a local graph and hands it over at the end, so a failure leaves out and offset as
// they were. On success offset stands behind the stream, ready for another Read.
bool Read(const std::vector<std::uint8_t>& data, std::size_t& offset, Graph& out, std::string& error,
          const Limits& limits) {
    Graph g;
    try {
        // Must come before the Reader, whose bounds check assumes a start within the data. An
        // offset equal to the size passes here and fails at the first byte.
        if (offset > data.size()) throw Failure{"nothing to read"};
        Reader r(data, offset, g, limits);
        std::size_t end = r.Run();
        offset = end;
        out = std::move(g);
        return true;
    } catch (const Failure& f) {
        error = f.message;
        return false;
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return false;
    }
}

std::vector<std::uint8_t> Write(const Graph& graph) { return Writer().Run(graph); }

nlohmann::ordered_json ToJson(const Graph& graph) {
    std::vector<const Object*> path;
    return ValueJson(graph.root, path);
}

}  // namespace engine::nrbf
