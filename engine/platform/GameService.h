#pragma once
// The phone's game service, as the game uses it: sign-in, achievement progress, scores on
// leaderboards and the service's own achievements and leaderboard screens. This desktop
// stand-in signs the local player in at once and keeps progress and scores in one file of
// the data folder ("GameService/progress.json"), rewritten whole (atomically, by the storage
// layer's writer) at the end of each frame that changed it; a damaged file reads as empty,
// with an error. The screens are the game's: it registers what to open for each.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct LeaderboardEntry {
    std::string playerName;
    std::int64_t score = 0;
    bool localPlayer = false;
};

class GameService {
public:
    static constexpr const char* LocalPlayerName = "You";
    static constexpr std::size_t KeptScores = 10;  // players per leaderboard

    // The one service of the run.
    static GameService& Instance();

    // Client set-up and activation: reads the stored progress.
    void Initialize();
    bool initialized() const { return initialized_; }
    // Signs the local player in; the stand-in always succeeds.
    bool Authenticate();
    bool authenticated() const { return authenticated_; }

    // Progress in percent (clamped to 0..100); 100 unlocks. Each report is stored (a write
    // that fails is logged by the storage layer).
    bool ReportProgress(const std::string& achievementId, double percent);
    bool IncrementAchievement(const std::string& achievementId, int steps);
    // Keeps the player's best: a lower score than their row changes nothing.
    bool ReportScore(const std::string& leaderboardId, std::int64_t score);

    double Progress(const std::string& achievementId) const;
    bool IsUnlocked(const std::string& achievementId) const { return Progress(achievementId) >= 100; }
    // Best first, at most `rows`.
    std::vector<LeaderboardEntry> LoadScores(const std::string& leaderboardId, std::size_t rows) const;
    // The local player's best; -1 when it has none.
    std::int64_t LocalBest(const std::string& leaderboardId) const;

    // The service's screens: the game hands in what opens them.
    void SetScreens(std::function<void()> achievements, std::function<void()> leaderboard);
    void ShowAchievementsUI() const;
    void ShowLeaderboardUI() const;

    // Forgets everything held in memory (tests; the file stays).
    void Reset();
    static std::string FilePath();
    // Hands the file to the storage layer's writer if a report changed it since it was last
    // stored; the end of each frame does this.
    void StoreChanges();

private:
    bool Store();
    void Read();
    bool initialized_ = false;
    bool authenticated_ = false;
    std::map<std::string, double> progress_;
    std::map<std::string, std::vector<LeaderboardEntry>> scores_;
    std::function<void()> showAchievements_, showLeaderboard_;
    bool unstored_ = false;
    std::string unstoredPath_;
};

}  // namespace engine
