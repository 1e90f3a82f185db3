/*
 * Enters the game's screens and their parts, plus the two classes of the achievement service, in
 * the registry passed in, with one Add for each class. It keeps no state of its own: the registry
 * is the only thing it changes.
 */
#include "game/GameTypes.h"
#include "game/achievements/AchievementUnlocker.h"
#include "game/achievements/PlayServicesController.h"
#include "game/ui/AchievementNotice.h"
#include "game/ui/AchievementsScreen.h"
#include "game/ui/ControlHint.h"
#include "game/ui/ControlsScreen.h"
#include "game/ui/DialogUI.h"
#include "game/ui/DialogueUI.h"
#include "game/ui/HandIndicatorController.h"
#include "game/ui/LeaderboardScreen.h"
#include "game/ui/LevelScreen.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/LoadingScreenController.h"
#include "game/ui/MainScreen.h"
#include "game/ui/MainScreenController.h"
#include "game/ui/OptionsScreen.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/ScreenInGameController.h"
#include "game/ui/SlotItemUI.h"
#include "game/ui/SlotsScreen.h"
#include "game/ui/TextWriterUI.h"

namespace game {

void RegisterScreenTypes(engine::TypeRegistry& registry) {
    registry.Add<LoadingScreen>();
    registry.Add<LoadingScreenController>();
    registry.Add<LevelScreen>();
    registry.Add<TextWriterUI>();
    registry.Add<HandIndicatorController>();
    registry.Add<ScreenInGameController>();
    registry.Add<MainScreen>();
    registry.Add<MainScreenController>();
    // SlotsScreen refers to its items and an item looks for the screen among its parents, but they
    // are separate components, so each needs its own entry.
    registry.Add<SlotsScreen>();
    registry.Add<SlotItemUI>();
    registry.Add<DialogUI>();
    registry.Add<DialogueUI>();
    registry.Add<PauseMenu>();
    registry.Add<OptionsScreen>();
    registry.Add<ControlsScreen>();
    registry.Add<ControlHint>();
    // ServiceScreen, the base of the service's screens, has no entry: its Refresh is pure virtual,
    // so only a class that defines it can be made.
    registry.Add<AchievementsScreen>();
    registry.Add<LeaderboardScreen>();
    registry.Add<AchievementNotice>();
    // The game service's pieces: its screens are these.
    registry.Add<PlayServicesController>();
    registry.Add<AchievementUnlocker>();
}

}  // namespace game
