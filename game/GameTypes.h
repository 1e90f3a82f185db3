#pragma once
#include "engine/content/TypeRegistry.h"

namespace game {

// Registers every class content and the game make by name (the engine's too), once per
// registry. Each folder registers its own, in its own file.
void RegisterGameTypes(engine::TypeRegistry& registry);

void RegisterCoreTypes(engine::TypeRegistry& registry);    // game/core/CoreTypes.cpp
void RegisterPlayerTypes(engine::TypeRegistry& registry);  // game/player/PlayerTypes.cpp
void RegisterAudioTypes(engine::TypeRegistry& registry);   // game/audio/GameAudioTypes.cpp
void RegisterSceneTypes(engine::TypeRegistry& registry);   // game/scenes/SceneTypes.cpp
void RegisterCombatTypes(engine::TypeRegistry& registry);  // game/combat/CombatTypes.cpp
void RegisterEffectTypes(engine::TypeRegistry& registry);  // game/effects/EffectTypes.cpp
void RegisterWorldTypes(engine::TypeRegistry& registry);   // game/world/WorldTypes.cpp
void RegisterFadeTypes(engine::TypeRegistry& registry);    // game/effects/FadeTypes.cpp
void RegisterDecorEffectTypes(engine::TypeRegistry& registry);  // game/effects/DecorEffectTypes.cpp
void RegisterEnemyTypes(engine::TypeRegistry& registry);   // game/enemies/EnemyTypes.cpp
void RegisterEnemyBehaviourTypes(engine::TypeRegistry& registry);  // game/enemies/behaviours/BehaviourTypes.cpp
void RegisterRosterTypes(engine::TypeRegistry& registry);  // game/enemies/roster/RosterTypes.cpp
void RegisterScreenTypes(engine::TypeRegistry& registry);  // game/ui/ScreenTypes.cpp
void RegisterPickUpTypes(engine::TypeRegistry& registry);  // game/pickups/PickUpTypes.cpp
void RegisterPowerUpTypes(engine::TypeRegistry& registry);  // game/powerups/PowerUpTypes.cpp
void RegisterGameOverScreenTypes(engine::TypeRegistry& registry);  // game/ui/GameOverScreenTypes.cpp
void RegisterProjectileTypes(engine::TypeRegistry& registry);  // game/projectiles/ProjectileTypes.cpp
void RegisterSpellTypes(engine::TypeRegistry& registry);   // game/spells/SpellTypes.cpp
void RegisterMechanismTypes(engine::TypeRegistry& registry);  // game/mechanisms/MechanismTypes.cpp
void RegisterHazardTypes(engine::TypeRegistry& registry);  // game/hazards/HazardTypes.cpp
void RegisterPlatformTypes(engine::TypeRegistry& registry);  // game/platforms/PlatformTypes.cpp
void RegisterBossTypes(engine::TypeRegistry& registry);    // game/bosses/BossTypes.cpp
void RegisterTurretTypes(engine::TypeRegistry& registry);  // game/turrets/TurretTypes.cpp
void RegisterWizardTypes(engine::TypeRegistry& registry);  // game/bosses/wizard/WizardTypes.cpp
void RegisterSpiderTypes(engine::TypeRegistry& registry);  // game/bosses/spider/SpiderTypes.cpp
void RegisterSnakeTypes(engine::TypeRegistry& registry);   // game/bosses/snake/SnakeTypes.cpp
void RegisterVehicleTypes(engine::TypeRegistry& registry);  // game/vehicles/VehicleTypes.cpp

}  // namespace game
