#pragma once
// A blood splat: a random picture, angle and size when it is made; when it lands it either
// stays where it lies on the ground or goes.
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class BloodSplat : public engine::Component, public engine::ICollisionListener {
public:
    NIGHTSPIRE_NESTED_ENUM(SplatLocation, int, Foreground = 0, Background = 1)

    static void Describe(engine::ClassBuilder<BloodSplat>& b);
    // How close ground must be under a landed splat for it to stay.
    static constexpr float GroundReach = 0.2f;

    engine::Color backgroundTint = engine::Color::white();
    float minSizeMod = 0.8f;
    float maxSizeMode = 1.5f;
    std::vector<engine::SpriteRef> sprites;
    SplatLocation splatLocation = SplatLocation::Foreground;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::LayerMask groundMask;

    void Awake() override;
    void Initialize(SplatLocation location);

    void OnCollisionEnter2D(const engine::Contact2D& contact) override { Landed(contact); }
    void OnTriggerEnter2D(const engine::Contact2D& contact) override { Landed(contact); }

private:
    void Landed(const engine::Contact2D& contact);
    engine::Routine _StandBy();
};

}  // namespace game
