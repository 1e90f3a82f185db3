/*
 * Switches the chains and gears of a chain platform on or off together. Run does both: chains
 * through their animator's speed, 1 or 0, and gears through their own Activate and Desactivate.
 */
#include "game/platforms/PlatformChainManager.h"

namespace game {

void PlatformChainManager::Describe(engine::ClassBuilder<PlatformChainManager>& b) {
    b.Field("chainA", &PlatformChainManager::chainA)
        .Field("chainB", &PlatformChainManager::chainB)
        .Field("gearA", &PlatformChainManager::gearA)
        .Field("gearB", &PlatformChainManager::gearB)
        .Field("gearC", &PlatformChainManager::gearC)
        .Field("gearD", &PlatformChainManager::gearD);
}

void PlatformChainManager::Run(bool on) {
    for (engine::Animator* chain : {chainA.Get(), chainB.Get()})
        if (chain) chain->speed = on ? 1.0f : 0.0f;
    for (GameObjectRotation* gear : {gearA.Get(), gearB.Get(), gearC.Get(), gearD.Get()}) {
        // Parts are tested one by one, so an unset gear does not keep the others from switching.
        if (!gear) continue;
        if (on) gear->Activate();
        else gear->Desactivate();
    }
}

}  // namespace game
