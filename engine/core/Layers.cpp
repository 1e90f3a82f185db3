/*
 * Keeps one table of 32 layer names for the whole process and looks it up both ways, by name and
 * by index. The table is filled from the defaults on first use, then changed in place by renames
 * and resets, and masks are built from whatever names it holds at that moment.
 */
#include "engine/core/Layers.h"

namespace engine {

namespace {
std::array<std::string, Layers::Count> Defaults() {
    std::array<std::string, Layers::Count> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    const char* game[] = {"Ground", "Player", "Enemy", "Ladder", "Spikes", "Interactable", "Platform",
                          "Projectile", "PickUp", "Trigger", "EnemyProbe", "Boss", "DeadBody", "Hazard"};
    // Game layers start at 8, so "Ground" is 8 and "Hazard" is 21; slots without a name stay
    // empty.
    int i = 8;
    for (const char* g : game) n[static_cast<std::size_t>(i++)] = g;
    return n;
}
std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = Defaults();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty text, so an empty name would otherwise match the first of them, 3
    // by default.
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < Count; ++i)
        if (n[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= Count) return none;
    return Names()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < Count) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void Layers::ResetToDefaults() { Names() = Defaults(); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    for (std::string_view n : names) {
        int l = Layers::NameToLayer(n);
        // With the defaults, "Ground" sets bit 8, which adds 0x100.
        if (l >= 0) m.value |= 1u << l;
    }
    return m;
}

}  // namespace engine
