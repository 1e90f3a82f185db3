/*
 * Adds the spell components to the type registry: the holder, the launchers it casts through, the
 * timed caster and the dummy. SpellCasterGameObject has no line because it is abstract; each
 * concrete launcher has its own.
 */
#include "game/GameTypes.h"
#include "game/spells/ParabolicSpellLauncher.h"
#include "game/spells/PlayerChaserSpellLauncher.h"
#include "game/spells/RepeatingSpellCaster.h"
#include "game/spells/SpellFireLauncher.h"
#include "game/spells/SpellHolderController.h"
#include "game/spells/SpiderWebLauncher.h"
#include "game/spells/TargetChaserSpellLauncher.h"
#include "game/spells/TrainingDummy.h"

namespace game {

void RegisterSpellTypes(engine::TypeRegistry& registry) {
    registry.Add<SpellHolderController>();
    registry.Add<ParabolicSpellLauncher>();
    registry.Add<PlayerChaserSpellLauncher>();
    registry.Add<SpellFireLauncher>();
    registry.Add<SpiderWebLauncher>();
    registry.Add<TargetChaserSpellLauncher>();
    registry.Add<RepeatingSpellCaster>();
    registry.Add<TrainingDummy>();
}

}  // namespace game
