#include "game/achievements/PlayServicesController.h"

#include "engine/core/World.h"
#include "engine/platform/GameService.h"
#include "game/core/LazySingleton.h"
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
Session& TheSession() { return engine::World::Current().Local<Session>(); }
}  // namespace

bool& PlayServicesController::loginSuccess() { return TheSession().loginSuccess; }
bool& PlayServicesController::loged() { return TheSession().loged; }
std::vector<UserPlayServicesRecord>& PlayServicesController::top10PlayServices() { return TheSession().top10PlayServices; }

PlayServicesController* PlayServicesController::instance() {
    return LazyInstance(cachedInstance, SingletonSource<PlayServicesController>{.resourcePath = ResourcePath});
}

void PlayServicesController::Awake() {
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

// Reports go out whatever the sign-in said; the answers are not used.
void PlayServicesController::UnlockAchievement(const std::string& achievementId) {
    engine::GameService::Instance().ReportProgress(achievementId, UnlockedPercent);
}

void PlayServicesController::IncrementAchievement(const std::string& achievementId, int stepsToIncrement) {
    engine::GameService::Instance().IncrementAchievement(achievementId, stepsToIncrement);
}

void PlayServicesController::AddScoreToLeaderboard(const std::string& leaderboardId, long score) {
    engine::GameService::Instance().ReportScore(leaderboardId, score);
}

void PlayServicesController::AddLeaderBoardScore(const std::string& id, int score) {
    // The scores around the player, as many rows as asked; the answer is not used.
    (void)engine::GameService::Instance().LoadScores(id, score > 0 ? static_cast<std::size_t>(score) : 0);
}

void PlayServicesController::ShowAchievementsUI() { engine::GameService::Instance().ShowAchievementsUI(); }
void PlayServicesController::ShowLeaderBoardUI() { engine::GameService::Instance().ShowLeaderboardUI(); }

}  // namespace game
