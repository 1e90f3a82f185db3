#pragma once
// The strike under the storm cloud: a bolt whose impact lights two rows of fires running
// outward, one pair every tenth of a second. A row meets a wall and goes no further.
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/player/AnimationId.h"
#include "game/player/AnimatorController.h"

namespace game {

class LightningController : public engine::Component, public IAnimatorController {
public:
    static void Describe(engine::ClassBuilder<LightningController>& b);

    static constexpr float FireSeconds = 0.1f;     // between one pair of fires and the next
    static constexpr float RecoverSeconds = 0.1f;  // the bolt's impact, before idle
    static constexpr float WallProbeLift = 0.5f;   // above a fire's foot, where walls are looked for

    engine::Ref<AnimatorController> animatorController;
    std::vector<engine::Ref<engine::GameObject>> rightFires;
    std::vector<engine::Ref<engine::GameObject>> leftFires;
    engine::AudioClipRef sfxEffect;
    // What stops a row of fires; none, and every fire lights.
    engine::LayerMask wallLayerMask;

    void Start() override;

    void Attack();
    void OnAnimationAttack() override;
    void OnUsePowerUp() override {}

private:
    engine::Routine ActivateFires();
    engine::Routine RecoverIdle();
    // Lights the fire unless a wall stands between the strike and it; false if one does.
    bool LightFire(engine::GameObject* fire);
};

}  // namespace game
