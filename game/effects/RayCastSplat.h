#pragma once
// The fields of a splat burst aimed by rays; placed in content, it does nothing by itself.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class RayCastSplat : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<RayCastSplat>& b) {
        b.Field("particles", &RayCastSplat::particles)
            .Field("splatPrefab", &RayCastSplat::splatPrefab)
            .Field("splatHolder", &RayCastSplat::splatHolder);
    }
    engine::Ref<engine::ParticleSystem> particles;
    engine::TemplateRef splatPrefab;
    engine::Ref<engine::Transform> splatHolder;
};

}  // namespace game
