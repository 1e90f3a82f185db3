#pragma once
// Keeps a boss fight supplied: a pick-up lies at each of its places, and one taken comes back
// `restockSeconds` later for as long as the arena's boss lives. A long fight is then won by
// fighting well, not lost to an empty hand.
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/IFinalBossStateReporter.h"

namespace game {

class BossArenaSupply : public engine::Component, public IFinalBossStateReporter {
public:
    static void Describe(engine::ClassBuilder<BossArenaSupply>& b);

    engine::TemplateRef pickUp;
    std::vector<engine::Vector2> places;  // from the supply's own position
    float restockSeconds = 8;
    bool bossWasDestroyed = false;

    void Start() override;
    void Update() override;
    void FinalBossWasDestroyed() override { bossWasDestroyed = true; }

private:
    struct Stock {
        engine::Ref<engine::GameObject> pickUp;
        float emptySince = -1;  // game time the place was found empty; -1 while stocked
    };
    void Restock(std::size_t place);

    std::vector<Stock> stock_;
};

}  // namespace game
