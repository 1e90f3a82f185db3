#pragma once
// The game's side of the phone's game service ("Game/PlayServicesController"): sets the
// client up and signs the player in when created, reports achievements and scores, and
// opens the service's achievements and leaderboard screens (ours on the desktop).
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

struct UserPlayServicesRecord {
    std::string id, playerScore, userId, formattedValue;
};

class PlayServicesController : public engine::Component {
public:
    static constexpr const char* ResourcePath = "Game/PlayServicesController";
    static constexpr double UnlockedPercent = 100;
    static void Describe(engine::ClassBuilder<PlayServicesController>&) {}
    static PlayServicesController* instance();

    // The session with the service, for the whole run: kept by the run's world.
    static bool& loginSuccess();
    static bool& loged();
    static std::vector<UserPlayServicesRecord>& top10PlayServices();

    void Awake() override;

    void SignIn();
    void UnlockAchievement(const std::string& achievementId);
    void IncrementAchievement(const std::string& achievementId, int stepsToIncrement);
    void AddScoreToLeaderboard(const std::string& leaderboardId, long score);
    void AddLeaderBoardScore(const std::string& id, int score);
    void ShowAchievementsUI();
    void ShowLeaderBoardUI();

private:
    static engine::Ref<PlayServicesController> cachedInstance;
};

}  // namespace game
