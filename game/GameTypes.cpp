/*
 * Fills a type registry with the engine's classes and then the game's, one call per folder, and
 * links them at the end. A new folder needs its own call here, before Link.
 */
#include "game/GameTypes.h"

#include "engine/content/EngineTypes.h"
#include "game/core/GameManager.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    // GameManager stands for the whole set: if it is found, the registry has been filled and a
    // second call does nothing. The check therefore depends on GameManager staying registered.
    if (registry.Find(engine::ClassNameOf<GameManager>())) return;  // once per registry
    engine::RegisterEngineTypes(registry);
    game::RegisterCoreTypes(registry);
    game::RegisterPlayerTypes(registry);
    game::RegisterAudioTypes(registry);
    game::RegisterSceneTypes(registry);
    game::RegisterCombatTypes(registry);
    game::RegisterEffectTypes(registry);
    game::RegisterWorldTypes(registry);
    game::RegisterFadeTypes(registry);
    game::RegisterDecorEffectTypes(registry);
    game::RegisterEnemyTypes(registry);
    game::RegisterEnemyBehaviourTypes(registry);
    game::RegisterRosterTypes(registry);
    game::RegisterScreenTypes(registry);
    game::RegisterPickUpTypes(registry);
    game::RegisterPowerUpTypes(registry);
    game::RegisterGameOverScreenTypes(registry);
    game::RegisterProjectileTypes(registry);
    game::RegisterSpellTypes(registry);
    game::RegisterMechanismTypes(registry);
    game::RegisterHazardTypes(registry);
    game::RegisterPlatformTypes(registry);
    game::RegisterBossTypes(registry);
    game::RegisterTurretTypes(registry);
    game::RegisterWizardTypes(registry);
    game::RegisterSpiderTypes(registry);
    game::RegisterSnakeTypes(registry);
    game::RegisterVehicleTypes(registry);
    // Must stay last, since bases are resolved among the classes added so far.
    registry.Link();  // a missing base fails here, at start-up
}

}  // namespace game
