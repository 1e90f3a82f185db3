/*
 * Enters this folder's types in the registry in three groups: data records, states and components.
 */
#include "game/GameTypes.h"
#include "game/bosses/wizard/BookController.h"
#include "game/bosses/wizard/EvilMageController.h"
#include "game/bosses/wizard/LightningController.h"
#include "game/bosses/wizard/LightningFireController.h"
#include "game/bosses/wizard/WizardCloudController.h"
#include "game/bosses/wizard/WizardDiscipleController.h"

namespace game {

// The Wizard Disciple, its storm cloud, the lightning and its fires, and the spinning book.
void RegisterWizardTypes(engine::TypeRegistry& registry) {
    // One record for each of the four states below; the controller holds them as fields, which its
    // Describe names.
    registry.AddRecord<WizardDisciplePresentationData>();
    registry.AddRecord<WizardDiscipleAttackStateData>();
    registry.AddRecord<WizardDiscipleFadeOutStateData>();
    registry.AddRecord<WizardDiscipleFadeInStateData>();
    // States are plain objects registered under their base, EnemyState. WizardDiscipleShowUp is
    // left out because it is abstract: BindData has no body there.
    registry.AddPlain<WizardDisciplePresentation, EnemyState>();
    registry.AddPlain<WizardDiscipleAttackState, EnemyState>();
    registry.AddPlain<WizardDiscipleFadeOutState, EnemyState>();
    registry.AddPlain<WizardDiscipleFadeInState, EnemyState>();
    // Each of these classes brings its own Describe, which lists its fields.
    registry.Add<WizardDiscipleController>();
    registry.Add<EvilMageController>();
    registry.Add<WizardCloudController>();
    registry.Add<LightningController>();
    registry.Add<LightningFireController>();
    registry.Add<BookController>();
}

}  // namespace game
