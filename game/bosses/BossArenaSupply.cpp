/*
 * Keeps one spawned pick-up per place and replaces it after a wait. stock_ runs parallel to
 * places: Start sizes and fills it, and Update polls the references, as a taken pick-up shows only
 * by its reference giving null.
 */
#include "game/bosses/BossArenaSupply.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void BossArenaSupply::Describe(engine::ClassBuilder<BossArenaSupply>& b) {
    b.Field("pickUp", &BossArenaSupply::pickUp)
        .Field("places", &BossArenaSupply::places)
        .Field("restockSeconds", &BossArenaSupply::restockSeconds)
        .Field("bossWasDestroyed", &BossArenaSupply::bossWasDestroyed);
}

void BossArenaSupply::Start() {
    stock_.assign(places.size(), {});
    for (std::size_t i = 0; i < places.size(); ++i) Restock(i);
}

void BossArenaSupply::Update() {
    const float now = engine::Time::time();
    for (std::size_t i = 0; i < stock_.size(); ++i) {
        Stock& s = stock_[i];
        if (s.pickUp.Get()) continue;
        // The wait counts from the first frame the place is found empty: with 8 seconds, one found
        // at 20 is refilled from 28 on.
        if (s.emptySince < 0) s.emptySince = now;
        if (!bossWasDestroyed && now - s.emptySince >= restockSeconds) Restock(i);
    }
}

void BossArenaSupply::Restock(std::size_t place) {
    Stock& s = stock_[place];
    s.emptySince = -1;
    // Without a template the slot stays empty and Update starts the wait anew.
    if (pickUp.empty()) return;
    const engine::Vector3 at = transform()->position() + engine::Vector3{places[place].x, places[place].y, 0};
    s.pickUp = engine::Resources::Instantiate(pickUp.path, at);
}

}  // namespace game
