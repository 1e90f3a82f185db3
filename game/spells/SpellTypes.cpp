#include "game/GameTypes.h"

namespace game {

void RegisterSpellTypes(engine::TypeRegistry& /*registry*/) {}

}  // namespace game
