#include "game/GameTypes.h"

namespace game {

void RegisterProjectileTypes(engine::TypeRegistry& /*registry*/) {}

}  // namespace game
