#pragma once
// Live components by type or interface, kept up to date as components are added, their
// objects switched on and off, and destroyed, so a find costs what it returns.
//
// The list of a type is built the first time that type is asked for; from then on each
// component joins the lists of every built type it can be cast to. Two lists per type:
// every live component (its object and itself not being destroyed), and those of them whose
// object is also active in the hierarchy. Order is the order of joining: creation order,
// except that an object switched back on goes to the end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class ComponentIndex {
public:
    struct Entry {
        Component* component;  // null: a hole left by a component that left (compacted later)
        void* cast;            // the component as the list's type
    };
    using Caster = void* (*)(Component*);
    enum ListKind : int { All = 0, Active = 1 };

    // A list walked without a copy. Components that join while it is walked are not
    // visited; those that leave are skipped.
    template <typename T>
    class View {
    public:
        explicit View(const std::vector<Entry>& list) : list_(&list), end_(list.size()) {}
        class iterator {
        public:
            iterator(const std::vector<Entry>* list, std::size_t i, std::size_t end)
                : list_(list), i_(i), end_(end) { Skip(); }
            T* operator*() const { return static_cast<T*>((*list_)[i_].cast); }
            iterator& operator++() {
                ++i_;
                Skip();
                return *this;
            }
            bool operator!=(const iterator& o) const { return i_ != o.i_; }

        private:
            void Skip() {
                while (i_ < end_ && !(*list_)[i_].component) ++i_;
            }
            const std::vector<Entry>* list_;
            std::size_t i_, end_;
        };
        iterator begin() const { return iterator(list_, 0, end_); }
        iterator end() const { return iterator(list_, end_, end_); }
        bool empty() const { return !(begin() != end()); }

    private:
        const std::vector<Entry>* list_;
        std::size_t end_;
    };

    ComponentIndex() = default;
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    // A small number per C++ type, the same in every world.
    template <typename T>
    static std::uint32_t SerialOf() {
        static const std::uint32_t serial = NextSerial();
        return serial;
    }
    template <typename T>
    static void* CastTo(Component* c) {
        return dynamic_cast<T*>(c);
    }

    bool IsBuilt(std::uint32_t serial) const { return serial < lists_.size() && lists_[serial] && lists_[serial]->built; }
    // Makes the lists of a type from the components there are; `forEach` visits every
    // component of the world with its wanted place, in creation order.
    template <typename ForEach>
    void Build(std::uint32_t serial, Caster cast, ForEach&& forEach) {
        TypeLists& t = Lists(serial);
        t.built = true;
        t.cast = cast;
        built_.push_back(serial);
        forEach([&](Component& c) { Refresh(c); });
    }
    const std::vector<Entry>& List(std::uint32_t serial, ListKind kind) const { return lists_[serial]->entries[kind]; }

    // Puts the component where its state says it belongs (all / active / nowhere).
    void Place(Component& c, bool inAll, bool inActive);
    // Drops the holes; only between passes (never while a list is being walked).
    void Compact();

private:
    struct TypeLists {
        bool built = false;
        Caster cast = nullptr;
        std::vector<Entry> entries[2];
        std::size_t holes[2] = {0, 0};
    };
    // Which built types a concrete class can be cast to; checked up to built_[checked].
    struct Membership {
        std::vector<std::uint32_t> serials;
        std::size_t checked = 0;
    };
    static std::uint32_t NextSerial();
    TypeLists& Lists(std::uint32_t serial);
    const Membership& MembershipOf(Component& c);
    void Refresh(Component& c);  // joins lists built since the component was last placed
    void Join(Component& c, std::uint32_t serial, int kind);
    void Leave(Component& c, std::uint32_t serial, int kind);

    std::vector<std::unique_ptr<TypeLists>> lists_;  // by serial; each stays put while walked
    std::vector<std::uint32_t> built_;
    std::unordered_map<std::type_index, Membership> memberships_;
};

}  // namespace engine
