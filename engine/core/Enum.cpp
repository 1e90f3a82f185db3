/*
 * Turns the source text of an enumeration's member list into names and values that can be looked
 * up at run time. The constructor does all the parsing; the look-ups return pointers into
 * members_, or null when nothing matches.
 */
#include "engine/core/Enum.h"

#include <cstdlib>

namespace engine {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}
}  // namespace

EnumInfo::EnumInfo(std::string typeName, const char* declaration) : typeName_(std::move(typeName)) {
    std::string_view rest(declaration);
    std::int64_t next = 0;
    while (!rest.empty()) {
        auto comma = rest.find(',');
        std::string_view item = Trim(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        // A trailing comma leaves an empty item, which uses up no value.
        if (item.empty()) continue;
        auto eq = item.find('=');
        std::string_view name = Trim(item.substr(0, eq));
        std::int64_t value = next;
        if (eq != std::string_view::npos) {
            std::string literal(Trim(item.substr(eq + 1)));
            // Base 0 reads the prefix as C++ does: 0x10 gives 16 and 010 gives 8.
            value = std::strtoll(literal.c_str(), nullptr, 0);
        }
        members_.push_back({std::string(name), value});
        // "A = 2, B, C = 7, D" gives 2, 3, 7 and 8.
        next = value + 1;
    }
    // Waits until members_ is complete, because the keys are views of its strings and growth would
    // move them.
    for (std::size_t i = 0; i < members_.size(); ++i) byName_.emplace(members_[i].name, i);
}

const EnumInfo::Member* EnumInfo::FindByName(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &members_[it->second];
}

// When members share a value, the first declared is returned.
const EnumInfo::Member* EnumInfo::FindByValue(std::int64_t value) const {
    for (const Member& m : members_)
        if (m.value == value) return &m;
    return nullptr;
}

std::string EnumInfo::MemberList() const {
    std::string out;
    for (const Member& m : members_) out += (out.empty() ? "" : ", ") + m.name;
    return out;
}

}  // namespace engine
