/*
 * Registers the serpents' components and the state enums of the two bosses, each enum just ahead
 * of the controller that keeps its state in it.
 */
#include "game/GameTypes.h"
#include "game/bosses/snake/DragoSkeletonController.h"
#include "game/bosses/snake/DragonFireController.h"
#include "game/bosses/snake/GroundPieceCollider.h"
#include "game/bosses/snake/SnakeBodyController.h"
#include "game/bosses/snake/SnakeHeadController.h"

namespace game {

// The Drago Skeleton, the Dragon Fire and the snake bodies they trail.
void RegisterSnakeTypes(engine::TypeRegistry& registry) {
    registry.Add<SnakeBodyController>();
    registry.Add<SnakeHeadController>();
    // Inactive is named apart because, unlike the other values, it matches no behaviour class.
    registry.AddClassNamingEnum<DragoSkeletonController::DragoSkeletonState>({"Inactive"});
    registry.Add<DragoSkeletonController>();
    registry.AddClassNamingEnum<DragonFireController::CarnivorousPlantState>({"Inactive"});
    registry.Add<DragonFireController>();
    registry.Add<GroundPieceCollider>();
}

}  // namespace game
