#pragma once
// A chain saw that runs or stands still, switched by a lever: left stops it, right starts it.
// While it runs its damaging part is active and its sound loops on it.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/mechanisms/ILever.h"
#include "game/player/AnimatorController.h"

namespace game {

NIGHTSPIRE_ENUM(ChainSawState, int, TurnOn = 0, TurnOff = 1)

class ChainSawController : public engine::Component, public ILever {
public:
    static void Describe(engine::ClassBuilder<ChainSawController>& b);

    engine::Ref<engine::GameObject> damage;
    engine::AudioClipRef chainSawAudio;
    ChainSawState chainSawState = ChainSawState::TurnOn;
    bool active = false;
    bool execute = false;  // carry out the current state on the next frame (set in the editor)
    engine::Ref<AnimatorController> feedBackAnimator;
    engine::Ref<AnimatorController> chainSawAnimator;

    void Start() override;
    void Update() override;

    void LeverIsInLeftState() override;
    void LeverIsInRightState() override;
    bool CanMoveMechanism() override { return true; }

private:
    void ExecuteState();
};

}  // namespace game
