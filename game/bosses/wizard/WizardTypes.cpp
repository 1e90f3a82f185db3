#include "game/GameTypes.h"

namespace game {

// The Wizard Disciple, its storm cloud, the lightning and its fires, and the spinning book.
void RegisterWizardTypes(engine::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
