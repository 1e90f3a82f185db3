#include "engine/core/InternedString.h"

#include <mutex>
#include <ostream>
#include <unordered_set>

namespace engine {

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};

struct Pool {
    std::mutex mutex;  // content can be loaded off the main thread
    std::unordered_set<std::string, TextHash, std::equal_to<>> texts;  // nodes never move
};

Pool& ThePool() {
    static auto* pool = new Pool;  // never freed: objects destroyed at exit still read their text
    return *pool;
}

}  // namespace

const std::string* InternedString::Intern(std::string_view text) {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    auto it = pool.texts.find(text);
    if (it == pool.texts.end()) it = pool.texts.emplace(text).first;
    return &*it;
}

const std::string& InternedString::EmptyText() {
    static const std::string* empty = new std::string;
    return *empty;
}

std::ostream& operator<<(std::ostream& os, const InternedString& s) { return os << s.str(); }

}  // namespace engine
