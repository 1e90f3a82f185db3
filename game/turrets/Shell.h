#pragma once
// A spent shell: jumps out a little to one side, turned any way, and clinks on the ground.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"

namespace game {

class Shell : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<Shell>& b);

    engine::AudioClipRef shellSfx;

    void Start() override;
    void OnCollisionEnter2D(const engine::Contact2D& contact) override;
};

}  // namespace game
