#pragma once
// Moves its object from point to point of a route, pausing at each, while active.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/enemies/WayPointManager.h"

namespace game {

class FollowWayPointsController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<FollowWayPointsController>& b);
    static constexpr float ReachedDistance = 0.1f;

    engine::Ref<WayPointManager> wayPointManager;
    engine::Vector2 currentPoint{};
    float speed = 5;
    float delayChangePoint = 1;
    bool active = false;
    bool reachedTarget = false;

    void Start() override;
    void Update() override;
    void StartMove() { active = true; }
    void StopMove() { active = false; }

private:
    engine::Routine ChangePoint();
};

}  // namespace game
