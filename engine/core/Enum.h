#pragma once
// Enumerations whose member names are known at run time, written once:
//
//   NIGHTSPIRE_ENUM(GameState, int, Loading = 1, InGame = 2, GameOver = 3)
//
// declares `enum class GameState : int` and makes EnumName(), EnumFromName<GameState>()
// and EnumInfoOf<GameState>() work. Values must be integer literals or left out (previous + 1).
// Inside a class, NIGHTSPIRE_NESTED_ENUM does the same for an enumeration of that class
// (`SkeletonController::State`).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class EnumInfo {
public:
    struct Member {
        std::string name;
        std::int64_t value;
    };
    EnumInfo(std::string typeName, const char* declaration);
    EnumInfo(const EnumInfo&) = delete;  // the name index points into members_
    EnumInfo& operator=(const EnumInfo&) = delete;

    const std::string& typeName() const { return typeName_; }
    const std::vector<Member>& members() const { return members_; }
    const Member* FindByName(std::string_view name) const;
    const Member* FindByValue(std::int64_t value) const;
    std::string MemberList() const;  // "PC, Android"

private:
    std::string typeName_;
    std::vector<Member> members_;
    std::unordered_map<std::string_view, std::size_t> byName_;  // views into members_
};

template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    { NightspireDescribeEnum(e) } -> std::same_as<const EnumInfo&>;
};

template <DescribedEnum E>
const EnumInfo& EnumInfoOf() {
    return NightspireDescribeEnum(E{});
}

// The member's name, or "" for a value that is no member.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    const auto* m = EnumInfoOf<E>().FindByValue(static_cast<std::int64_t>(value));
    return m ? std::string_view(m->name) : std::string_view();
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto* m = EnumInfoOf<E>().FindByName(name);
    if (!m) return std::nullopt;
    return static_cast<E>(m->value);
}

}  // namespace engine

#define NIGHTSPIRE_ENUM(Name, Underlying, ...)                                       \
    enum class Name : Underlying { __VA_ARGS__ };                                    \
    inline const ::engine::EnumInfo& NightspireDescribeEnum(Name) {                  \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);                   \
        return info;                                                                 \
    }

#define NIGHTSPIRE_NESTED_ENUM(Name, Underlying, ...)                                \
    enum class Name : Underlying { __VA_ARGS__ };                                    \
    friend const ::engine::EnumInfo& NightspireDescribeEnum(Name) {                  \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);                   \
        return info;                                                                 \
    }
