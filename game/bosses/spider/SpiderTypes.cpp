#include "game/GameTypes.h"
#include "game/bosses/spider/TheSpiderController.h"

namespace game {

// The Spider, its thread and its webs.
void RegisterSpiderTypes(engine::TypeRegistry& registry) {
    // Its phases are routines of its own, not behaviour classes.
    registry.AddClassNamingEnum<TheSpiderController::SpiderState>({"Inactive", "MoveX", "MoveDownY", "MoveUpY"});
    registry.Add<TheSpiderController>();
}

}  // namespace game
