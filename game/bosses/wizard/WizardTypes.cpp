#include "game/GameTypes.h"
#include "game/bosses/wizard/BookController.h"
#include "game/bosses/wizard/LightningController.h"
#include "game/bosses/wizard/LightningFireController.h"

namespace game {

// The Wizard Disciple, its storm cloud, the lightning and its fires, and the spinning book.
void RegisterWizardTypes(engine::TypeRegistry& registry) {
    registry.Add<LightningController>();
    registry.Add<LightningFireController>();
    registry.Add<BookController>();
}

}  // namespace game
