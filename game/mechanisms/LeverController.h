#pragma once
// A lever in a room: the hero throws it, it animates, waits a second and then tells each of
// its mechanisms which side it now stands on.
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/player/AnimatorController.h"
#include "game/player/HeroInteractables.h"

namespace game {

class LeverController : public engine::Component, public IHeroLever {
public:
    static void Describe(engine::ClassBuilder<LeverController>& b);

    static constexpr float ThrowSeconds = 1;

    std::vector<engine::Ref<engine::GameObject>> mechanisms;
    engine::Ref<AnimatorController> animatorController;
    bool movingLever = false;
    bool leftPosition = false;
    engine::AudioClipRef interactionSfx;

    void Awake() override;
    void MoveLever() override;
    engine::Routine _MoveLever();
};

}  // namespace game
