#pragma once
// A barrier that rises out of the floor or sinks into it, each time a lever reports a side.
// Its animations move its collider with the picture.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "game/mechanisms/ILever.h"
#include "game/player/AnimatorController.h"

namespace game {

NIGHTSPIRE_ENUM(BlockerMechanismState, int, IdleRise = 0, IdleHide = 1, Rise = 2, Hide = 3)

class BlockerMechanism : public engine::Component, public ILever {
public:
    static void Describe(engine::ClassBuilder<BlockerMechanism>& b);

    static constexpr float BusySeconds = 1;

    BlockerMechanismState blockerMechanismState = BlockerMechanismState::IdleRise;
    engine::Ref<AnimatorController> animatorController;
    engine::AudioClipRef mechanismSfx;
    bool canMove = true;

    void Awake() override;
    void Start() override;

    void LeverIsInLeftState() override;
    void LeverIsInRightState() override;
    bool CanMoveMechanism() override { return canMove; }
    void SwitchStates();

private:
    void ExecuteState();
    void PlayClip(AnimationId id);
    engine::Routine WaitAnimation();
    engine::RoutineHandle waiting_;  // the busy second now running
};

}  // namespace game
