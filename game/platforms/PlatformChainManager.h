#pragma once
// The chains and gears of a chain platform: they run only while the platform rises.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "game/effects/GameObjectRotation.h"

namespace game {

class PlatformChainManager : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<PlatformChainManager>& b);

    engine::Ref<engine::Animator> chainA;
    engine::Ref<engine::Animator> chainB;
    engine::Ref<GameObjectRotation> gearA;
    engine::Ref<GameObjectRotation> gearB;
    engine::Ref<GameObjectRotation> gearC;
    engine::Ref<GameObjectRotation> gearD;

    void Start() override { Desactivate(); }  // references are resolved by then
    void Activate() { Run(true); }
    void Desactivate() { Run(false); }

private:
    void Run(bool on);
};

}  // namespace game
