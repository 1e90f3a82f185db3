#pragma once
// The four achievements and the leaderboard, with their game-service identifiers.
#include "engine/core/Enum.h"

namespace game {

NIGHTSPIRE_ENUM(AchievementId, int, achievement_el_gigante = 0, achievement_quellaro_al_ataque = 1,
                achievement_manitas_de_fuego = 2, achievement_increible_habilidad = 3)

namespace GameServiceIds {
inline constexpr const char* leaderboard_quellaro = "nightspire.leaderboard.quellaro";
inline constexpr const char* achievement_el_gigante = "nightspire.achievement.el_gigante";
inline constexpr const char* achievement_quellaro_al_ataque = "nightspire.achievement.quellaro_al_ataque";
inline constexpr const char* achievement_manitas_de_fuego = "nightspire.achievement.manitas_de_fuego";
inline constexpr const char* achievement_increible_habilidad = "nightspire.achievement.increible_habilidad";
// In the order of AchievementId.
inline constexpr const char* Achievements[] = {achievement_el_gigante, achievement_quellaro_al_ataque,
                                               achievement_manitas_de_fuego, achievement_increible_habilidad};
// The terms of their names in the localisation tables, in the same order.
inline constexpr const char* AchievementNameTerms[] = {"AchievementElGigante", "AchievementQuellaroAlAtaque",
                                                       "AchievementManitasDeFuego", "AchievementIncreibleHabilidad"};
}  // namespace GameServiceIds

}  // namespace game
