#include "game/world/BossAreaManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"
#include "game/world/ArenaPeers.h"
#include "game/world/AreaBounds.h"
#include "game/world/CameraController.h"

namespace game {

void BossAreaManager::Describe(engine::ClassBuilder<BossAreaManager>& b) {
    b.Field("roomDoor", &BossAreaManager::roomDoor)
        .Field("boss", &BossAreaManager::boss)
        .Field("initialPosition", &BossAreaManager::initialPosition)
        .Field("areaColor", &BossAreaManager::areaColor)
        .Field("bossAreaColor", &BossAreaManager::bossAreaColor)
        .Field("boundaryData", &BossAreaManager::boundaryData)
        .Field("boundaryBossData", &BossAreaManager::boundaryBossData)
        .Field("targetMask", &BossAreaManager::targetMask)
        .Field("inBossBattle", &BossAreaManager::inBossBattle)
        .Field("isTouching", &BossAreaManager::isTouching)
        .Field("isBattleAreaTouching", &BossAreaManager::isBattleAreaTouching)
        .Field("boundariesUpdated", &BossAreaManager::boundariesUpdated);
}

// The battle zone is applied before the arena's first entry, so entering both in one frame
// leaves the arena on the camera.
void BossAreaManager::LateUpdate() {
    // Only a hero at play enters: between floors the hero kept from the floor below still
    // stands where he was there, maybe inside this arena, until the arrival door takes him.
    if (!AtPlay()) return;
    BoundaryData arena = PlacedAt(boundaryData, *transform());
    BoundaryData battle = PlacedAt(boundaryBossData, *transform());
    isTouching = AnythingInside(arena, targetMask);
    isBattleAreaTouching = AnythingInside(battle, targetMask);
    if (!inBossBattle && isBattleAreaTouching) {
        inBossBattle = true;
        boundariesInCamera = GiveBoundsToCamera(battle);
        if (IBossArenaMusic* level = world().FindObjectOfType<IBossArenaMusic>()) level->StartBossBattle();
    }
    if (isTouching && !boundariesUpdated) {
        boundariesUpdated = true;
        if (IBossArenaMusic* level = world().FindObjectOfType<IBossArenaMusic>()) level->InBossArea();
        if (RoomDoor* door = roomDoor.Get()) door->Desactive();
        else engine::Log::Error("there is not door");
        boundariesInCamera = GiveBoundsToCamera(arena);
    }
    if (isTouching) {
        CameraController* cam = world().FindObjectOfType<CameraController>();
        if (cam && boundariesInCamera && !cam->BoundariesUpdated(boundariesInCamera)) cam->SetBoundaries(boundariesInCamera);
    } else {
        boundariesUpdated = false;
    }
}

// Without a game manager (a bare test scene) the hero is always at play.
bool BossAreaManager::AtPlay() {
    if (!gameManager_) gameManager_ = world().FindObjectOfType<GameManager>();
    const GameManager* gm = gameManager_.Get();
    return !gm || gm->InGame();
}

void BossAreaManager::SetCurrentArea() { MoveCameraAndHeroTo(initialPosition.Get()); }

}  // namespace game
