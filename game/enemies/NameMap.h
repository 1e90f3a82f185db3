#pragma once
// A map from state names to values for the few states one enemy knows: a vector searched
// in order. An enemy registers a handful of records, and hundreds of enemies share a floor,
// so a hash table's buckets and nodes would cost more than the search they save. It answers
// the calls of a standard map that the state machine and its users make. The names are the
// few of the game's state classes: each text is kept once for every map, which holds a view.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace game {

// The one kept copy of a name; views of it stay valid for the whole run.
inline std::string_view InternStateName(std::string_view name) {
    static auto* names = new std::unordered_set<std::string>;  // never freed: views of it are kept to the end
    return *names->emplace(name).first;
}

template <typename V>
class NameMap {
public:
    using value_type = std::pair<std::string_view, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(std::string_view key) {
        return std::find_if(entries_.begin(), entries_.end(), [key](const value_type& e) { return e.first == key; });
    }
    const_iterator find(std::string_view key) const {
        return std::find_if(entries_.begin(), entries_.end(), [key](const value_type& e) { return e.first == key; });
    }
    std::size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }
    bool contains(std::string_view key) const { return find(key) != end(); }

    V& operator[](std::string_view key) {
        auto it = find(key);
        if (it != end()) return it->second;
        return entries_.emplace_back(InternStateName(key), V{}).second;
    }
    V& at(std::string_view key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("NameMap::at: " + std::string(key));
        return it->second;
    }
    const V& at(std::string_view key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("NameMap::at: " + std::string(key));
        return it->second;
    }
    std::size_t erase(std::string_view key) {
        auto it = find(key);
        if (it == end()) return 0;
        entries_.erase(it);
        return 1;
    }

private:
    std::vector<value_type> entries_;
};

}  // namespace game
