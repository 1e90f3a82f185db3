#pragma once
// A stand-in caster for the testing grounds: casts through the spell holder on its object every
// `castInterval` seconds, the plain cast or aimed at `aimTarget`, and points a target-chasing
// launcher at `aimTarget` when it starts. Real enemies cast from their attack animation.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class SpellHolderController;

class RepeatingSpellCaster : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<RepeatingSpellCaster>& b);

    float firstCastDelay = 0.5f;
    float castInterval = 2;
    engine::Ref<engine::Transform> aimTarget;
    bool aimedCast = false;  // the aimed cast towards aimTarget instead of the plain one

    void Start() override;

private:
    engine::Routine _CastForEver();
    void CastOnce();
};

}  // namespace game
