/*
 * Makes the boss types known to the engine's type registry in one call: the states' data records,
 * the state classes with EnemyState as their base, the enum that selects them, and the components.
 */
#include "game/GameTypes.h"
#include "game/bosses/AttackWarning.h"
#include "game/bosses/AttackWarningGlow.h"
#include "game/bosses/BossArenaOpener.h"
#include "game/bosses/BossArenaSupply.h"
#include "game/bosses/MedusaAttackState.h"
#include "game/bosses/MedusaBossController.h"
#include "game/bosses/MedusaMoveState.h"
#include "game/bosses/MedusaPresentationState.h"
#include "game/ui/BossHealthBar.h"

namespace game {

void RegisterBossTypes(engine::TypeRegistry& registry) {
    registry.AddRecord<MedusaPresentationStateData>();
    registry.AddRecord<MedusaMoveStateData>();
    registry.AddRecord<MedusaAttackStateData>();
    registry.AddPlain<MedusaPresentationState, EnemyState>();
    registry.AddPlain<MedusaMoveState, EnemyState>();
    registry.AddPlain<MedusaAttackState, EnemyState>();
    // Apart from Inactive, which stands for no state, the enumerators are spelt like the state
    // classes. Keep the two spellings in step when a state is added or renamed.
    registry.AddClassNamingEnum<MedusaBossController::MedusaBossState>({"Inactive"});
    registry.Add<MedusaBossController>();
    registry.Add<BossArenaOpener>();
    registry.Add<BossArenaSupply>();
    registry.Add<AttackWarning>();
    registry.Add<AttackWarningGlow>();
    // The boss's bar belongs with the bosses that show it.
    registry.Add<BossHealthBar>();
}

}  // namespace game
