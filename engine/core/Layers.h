#pragma once
// Named layers (0 to 31) and masks of them. The names are content; these are the defaults.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0;
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr bool operator==(const LayerMask&) const = default;
    // A mask of the named layers; unknown names are left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
};

class Layers {
public:
    static constexpr int Count = 32;
    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    static void ResetToDefaults();
};

}  // namespace engine
