/*
 * Keeps, for each type that was asked for, one list of live components and one of the active ones
 * among them. Place compares a component's wanted state with its flags and sends it through Join
 * or Leave, while Refresh first gives it slots for types built since. A slot remembers the
 * component's position in both lists, so leaving needs no search through them. Leaving only blanks
 * the entry, and Compact later closes the gaps and corrects the positions.
 */
#include "engine/core/ComponentIndex.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

namespace {
constexpr std::uint32_t NotIn = UINT32_MAX;
}

std::uint32_t ComponentIndex::NextSerial() {
    static std::uint32_t next = 0;
    return next++;
}

ComponentIndex::TypeLists& ComponentIndex::Lists(std::uint32_t serial) {
    if (serial >= lists_.size()) lists_.resize(serial + 1);
    if (!lists_[serial]) lists_[serial] = std::make_unique<TypeLists>();
    return *lists_[serial];
}

// The answer is cached per concrete class, since a cast that works for one instance works for all
// of that class. Only types built since the last check are tried: with three built and checked at
// 2, just built_[2] is cast.
const ComponentIndex::Membership& ComponentIndex::MembershipOf(Component& c) {
    Membership& m = memberships_[std::type_index(typeid(c))];
    for (; m.checked < built_.size(); ++m.checked) {
        std::uint32_t serial = built_[m.checked];
        if (lists_[serial]->cast(&c)) m.serials.push_back(serial);
    }
    return m;
}

void ComponentIndex::Refresh(Component& c) {
    const Membership& m = MembershipOf(c);
    // A class's serials are only ever appended, so the slot count alone tells which are missing: 1
    // slot against 3 serials means places 1 and 2 are still to be made.
    if (c.indexSlotCount_ >= m.serials.size()) return;
    // Grown to the exact size: lists are built a few times a run, components are many.
    auto* grown = new Component::IndexSlot[m.serials.size()];
    std::copy(c.indexSlots_, c.indexSlots_ + c.indexSlotCount_, grown);
    delete[] c.indexSlots_;
    c.indexSlots_ = grown;
    while (c.indexSlotCount_ < m.serials.size()) {
        std::uint32_t serial = m.serials[c.indexSlotCount_];
        c.indexSlots_[c.indexSlotCount_++] = {serial, {NotIn, NotIn}};  // counted before Join looks for it
        // Place acts only on a change of flag, so a component already indexed has to join a newly
        // built list here.
        if (c.indexedAll_) Join(c, serial, All);
        if (c.indexedActive_) Join(c, serial, Active);
    }
}

void ComponentIndex::Place(Component& c, bool inAll, bool inActive) {
    // Comes first because the loop below walks the slots; a new component would otherwise have
    // none and join nothing.
    Refresh(c);
    const bool want[2] = {inAll, inAll && inActive};
    for (int kind = 0; kind < 2; ++kind) {
        const bool have = kind == All ? c.indexedAll_ : c.indexedActive_;
        if (have == want[kind]) continue;
        if (kind == All) {
            c.indexedAll_ = want[kind];
        } else {
            c.indexedActive_ = want[kind];
        }
        for (const Component::IndexSlot& slot : c.Slots()) {
            if (want[kind]) {
                Join(c, slot.serial, kind);
            } else {
                Leave(c, slot.serial, kind);
            }
        }
    }
}

void ComponentIndex::Join(Component& c, std::uint32_t serial, int kind) {
    TypeLists& t = *lists_[serial];
    for (Component::IndexSlot& slot : c.Slots()) {
        if (slot.serial != serial) continue;
        // Already listed: a second entry would leave the first one behind when the component
        // leaves.
        if (slot.pos[kind] != NotIn) return;
        slot.pos[kind] = static_cast<std::uint32_t>(t.entries[kind].size());
        t.entries[kind].push_back({&c, t.cast(&c)});
        return;
    }
}

void ComponentIndex::Leave(Component& c, std::uint32_t serial, int kind) {
    TypeLists& t = *lists_[serial];
    for (Component::IndexSlot& slot : c.Slots()) {
        if (slot.serial != serial) continue;
        if (slot.pos[kind] == NotIn) return;
        // Blanked in place, so the positions held by other components and by a walk in progress
        // stay right.
        t.entries[kind][slot.pos[kind]] = {nullptr, nullptr};
        slot.pos[kind] = NotIn;
        ++t.holes[kind];
        return;
    }
}

void ComponentIndex::Compact() {
    for (std::uint32_t serial : built_) {
        TypeLists& t = *lists_[serial];
        for (int kind = 0; kind < 2; ++kind) {
            if (t.holes[kind] == 0) continue;
            std::vector<Entry>& list = t.entries[kind];
            list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !e.component; }),
                       list.end());
            // Survivors may have moved: A, hole, B becomes A, B, and B's position goes from 2 to
            // 1.
            for (std::size_t i = 0; i < list.size(); ++i) {
                for (Component::IndexSlot& slot : list[i].component->Slots())
                    if (slot.serial == serial) slot.pos[kind] = static_cast<std::uint32_t>(i);
            }
            t.holes[kind] = 0;
        }
    }
}

}  // namespace engine
