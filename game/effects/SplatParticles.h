#pragma once
// A blood burst: wherever one of its particles hits something, a splat is stamped there.
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class SplatParticles : public engine::Component, public engine::IParticleCollisionListener {
public:
    static void Describe(engine::ClassBuilder<SplatParticles>& b);

    engine::Ref<engine::ParticleSystem> particles;
    engine::TemplateRef splatPrefab;
    engine::Ref<engine::Transform> splatHolder;  // may be empty: the splats stay loose
    std::vector<engine::ParticleCollisionEvent> collisionEvents;

    void Awake() override;
    void SetHolder(engine::Transform* holder) { splatHolder = holder; }
    void OnParticleCollision(engine::ParticleSystem& system, engine::GameObject& other) override;
};

}  // namespace game
