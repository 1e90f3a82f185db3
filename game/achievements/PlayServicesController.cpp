/*
 * Passes achievements, scores and screen requests from the game to the engine's game service. The
 * instance that stays signs in from Awake, after the service is initialised and its screens are
 * set. Unlock and increment calls compare the achievement's state before and after the report, and
 * show a notice only when it has just changed to unlocked.
 */
#include "game/achievements/PlayServicesController.h"

#include "engine/core/World.h"
#include "engine/platform/GameService.h"
#include "game/achievements/AchievementId.h"
#include "game/core/LazySingleton.h"
#include "game/ui/AchievementNotice.h"
#include "game/ui/AchievementsScreen.h"
#include "game/ui/LeaderboardScreen.h"

namespace game {

engine::Ref<PlayServicesController> PlayServicesController::cachedInstance;

namespace {
struct Session {
    bool loginSuccess = false;
    bool loged = false;
    std::vector<UserPlayServicesRecord> top10PlayServices;
};
// Found through the current world on each call; the accessors below return references into this
// struct, so callers should not hold them beyond that world.
Session& TheSession() { return engine::World::Current().Local<Session>(); }
}  // namespace

bool& PlayServicesController::loginSuccess() { return TheSession().loginSuccess; }
bool& PlayServicesController::loged() { return TheSession().loged; }
std::vector<UserPlayServicesRecord>& PlayServicesController::top10PlayServices() { return TheSession().top10PlayServices; }

PlayServicesController* PlayServicesController::instance() {
    return LazyInstance(cachedInstance, SingletonSource<PlayServicesController>{.resourcePath = ResourcePath});
}

void PlayServicesController::Awake() {
    // A second copy leaves before the setup below, so it neither sets the screens again nor signs
    // in again.
    if (IsDuplicate(cachedInstance, this)) {
        world().Destroy(gameObject());
        return;
    }
    engine::GameService& service = engine::GameService::Instance();
    service.Initialize();
    // The service's own screens are ours here.
    service.SetScreens([] { AchievementsScreen::Open(); }, [] { LeaderboardScreen::Open(); });
    SignIn();
}

void PlayServicesController::SignIn() { loginSuccess() = engine::GameService::Instance().Authenticate(); }

namespace {
// The player hears of an achievement the moment it unlocks, once.
void NoticeIfUnlocked(const std::string& achievementId, bool wasUnlocked) {
    // wasUnlocked must be read before the report. An achievement that was already unlocked stays
    // quiet, and so does one that is still locked after it.
    if (wasUnlocked || !engine::GameService::Instance().IsUnlocked(achievementId)) return;
    // Identifier and name term share an index: the identifier at 2 shows
    // "AchievementManitasDeFuego". An identifier outside the table shows no notice.
    for (std::size_t i = 0; i < std::size(GameServiceIds::Achievements); ++i)
        if (achievementId == GameServiceIds::Achievements[i]) AchievementNotice::Show(GameServiceIds::AchievementNameTerms[i]);
}
}  // namespace

// Reports go out whatever the sign-in said; the answers are not used.
void PlayServicesController::UnlockAchievement(const std::string& achievementId) {
    engine::GameService& service = engine::GameService::Instance();
    bool was = service.IsUnlocked(achievementId);
    service.ReportProgress(achievementId, UnlockedPercent);
    NoticeIfUnlocked(achievementId, was);
}

void PlayServicesController::IncrementAchievement(const std::string& achievementId, int stepsToIncrement) {
    engine::GameService& service = engine::GameService::Instance();
    // A step count may or may not complete the achievement, so the state is taken here and
    // compared once the steps are in.
    bool was = service.IsUnlocked(achievementId);
    service.IncrementAchievement(achievementId, stepsToIncrement);
    NoticeIfUnlocked(achievementId, was);
}

void PlayServicesController::AddScoreToLeaderboard(const std::string& leaderboardId, long score) {
    engine::GameService::Instance().ReportScore(leaderboardId, score);
}

// Here score is a number of rows, not points: 10 asks for ten rows, and -3 asks for none, since a
// negative value cast to size_t would turn into a huge count.
void PlayServicesController::AddLeaderBoardScore(const std::string& id, int score) {
    // The scores around the player, as many rows as asked; the answer is not used.
    (void)engine::GameService::Instance().LoadScores(id, score > 0 ? static_cast<std::size_t>(score) : 0);
}

void PlayServicesController::ShowAchievementsUI() { engine::GameService::Instance().ShowAchievementsUI(); }
void PlayServicesController::ShowLeaderBoardUI() { engine::GameService::Instance().ShowLeaderboardUI(); }

}  // namespace game
