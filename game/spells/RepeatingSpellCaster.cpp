/*
 * Drives the spell holder on a timer: Start hands over the target and starts one endless routine,
 * which casts and pauses in turn. Each cast looks up the holder and the target again, so a change
 * to either, or to the aimed flag, counts from the next cast.
 */
#include "game/spells/RepeatingSpellCaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/spells/SpellHolderController.h"

namespace game {

void RepeatingSpellCaster::Describe(engine::ClassBuilder<RepeatingSpellCaster>& b) {
    b.Field("firstCastDelay", &RepeatingSpellCaster::firstCastDelay)
        .Field("castInterval", &RepeatingSpellCaster::castInterval)
        .Field("aimTarget", &RepeatingSpellCaster::aimTarget)
        .Field("aimedCast", &RepeatingSpellCaster::aimedCast);
}

void RepeatingSpellCaster::Start() {
    if (auto* holder = GetComponent<SpellHolderController>(); holder && aimTarget) holder->SetTarget(aimTarget.Get());
    StartRoutine(_CastForEver());
}

engine::Routine RepeatingSpellCaster::_CastForEver() {
    co_await engine::WaitForSeconds(firstCastDelay);
    // A zero interval would cast every frame; a tenth of a second is as fast as it goes.
    const float interval = std::max(castInterval, 0.1f);
    // The interval was read once, just above, so a later change to castInterval does not reach the
    // running loop.
    for (;;) {
        CastOnce();
        co_await engine::WaitForSeconds(interval);
    }
}

void RepeatingSpellCaster::CastOnce() {
    auto* holder = GetComponent<SpellHolderController>();
    if (!holder) return;
    engine::Transform* target = aimTarget.Get();
    // An aimed cast that has no target falls back to the plain one, so the turn is not lost.
    if (!aimedCast || !target) {
        holder->Attack();
        return;
    }
    engine::Vector2 from = holder->GetPivotPosition();
    engine::Vector3 to = target->position();
    // From (1, 1) to (4, 5) the offset (3, 4) becomes (0.6, 0.8): the distance does not change the
    // cast.
    engine::Vector2 d = engine::Vector2{to.x - from.x, to.y - from.y}.Normalized();
    holder->Attack(engine::Vector3{d.x, d.y, 0});
}

}  // namespace game
