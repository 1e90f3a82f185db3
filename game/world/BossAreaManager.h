#pragma once
// A boss arena: entering it locks its door and stops the music; entering its battle zone
// narrows the camera to that zone and starts the boss music.
#include <memory>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/GameManager.h"
#include "game/world/BoundaryData.h"
#include "game/world/RoomDoor.h"

namespace game {

class BossAreaManager : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<BossAreaManager>& b);


    engine::Ref<RoomDoor> roomDoor;
    engine::Ref<engine::Component> boss;  // not used
    engine::Ref<engine::Transform> initialPosition;
    engine::Color areaColor = engine::Color::white();
    engine::Color bossAreaColor = engine::Color::red();
    BoundaryData boundaryData;      // the arena, as offsets from the area's position
    BoundaryData boundaryBossData;  // the battle zone, likewise
    std::shared_ptr<BoundaryData> boundariesInCamera;
    engine::LayerMask targetMask;
    bool inBossBattle = false;
    bool isTouching = false;
    bool isBattleAreaTouching = false;
    bool boundariesUpdated = false;

    void LateUpdate() override;
    void SetCurrentArea();

private:
    bool AtPlay();
    engine::Ref<GameManager> gameManager_;  // found once; it lives across scenes
};

}  // namespace game
