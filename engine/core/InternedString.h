#pragma once
// Text kept once for the whole process: asset paths, template paths and tags repeat on every
// object of a floor, so each holds a pointer to the one copy instead of a string of its own.
// Equal text gives the same pointer, so comparing two of them is a pointer compare; the
// kept copies are never freed, so a pointer read once stays valid to the end of the run.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

class InternedString {
public:
    InternedString() = default;
    InternedString(const char* text) : text_(text && *text ? Intern(text) : nullptr) {}
    InternedString(std::string_view text) : text_(text.empty() ? nullptr : Intern(text)) {}
    InternedString(const std::string& text) : InternedString(std::string_view(text)) {}

    const std::string& str() const { return text_ ? *text_ : EmptyText(); }
    operator const std::string&() const { return str(); }
    const char* c_str() const { return str().c_str(); }
    std::size_t size() const { return text_ ? text_->size() : 0; }
    bool empty() const { return !text_; }
    void clear() { text_ = nullptr; }

    bool operator==(const InternedString& o) const { return text_ == o.text_; }
    // One overload per kind of text, so a literal or a string never has two ways in.
    bool operator==(const std::string& o) const { return str() == o; }
    bool operator==(std::string_view o) const { return std::string_view(str()) == o; }
    bool operator==(const char* o) const { return std::string_view(str()) == std::string_view(o ? o : ""); }

    // The same text always has the same address: a cheap key for hashing.
    std::size_t Hash() const { return std::hash<const void*>()(text_); }

private:
    static const std::string* Intern(std::string_view text);
    static const std::string& EmptyText();

    const std::string* text_ = nullptr;  // null is the empty text
};

std::ostream& operator<<(std::ostream& os, const InternedString& s);

}  // namespace engine

template <>
struct std::hash<engine::InternedString> {
    std::size_t operator()(const engine::InternedString& s) const noexcept { return s.Hash(); }
};
