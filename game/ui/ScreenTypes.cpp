#include "game/GameTypes.h"
#include "game/ui/HandIndicatorController.h"
#include "game/ui/LevelScreen.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/LoadingScreenController.h"
#include "game/ui/TextWriterUI.h"

namespace game {

void RegisterScreenTypes(engine::TypeRegistry& registry) {
    registry.Add<LoadingScreen>();
    registry.Add<LoadingScreenController>();
    registry.Add<LevelScreen>();
    registry.Add<TextWriterUI>();
    registry.Add<HandIndicatorController>();
}

}  // namespace game
