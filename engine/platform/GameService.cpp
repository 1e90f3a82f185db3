/*
 * Keeps achievement progress and leaderboard rows in memory, backed by one JSON file in the data
 * folder. The first report or sign-in loads the file; lookups never load it, so they see nothing
 * before that. Reports update the maps and mark them unstored, and a system added to the current
 * world writes them out once per frame. Loading is all or nothing: one malformed entry empties
 * both maps.
 */
#include "engine/platform/GameService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"

namespace engine {

namespace {
constexpr std::size_t MaxFileBytes = 1 << 20;

// One row per player, holding their best, as a phone's leaderboard keeps it; best first.
void KeepBest(std::vector<LeaderboardEntry>& rows, LeaderboardEntry entry) {
    // The local flag is part of the match, so another player who shares the local player's name
    // keeps a separate row.
    auto same = std::find_if(rows.begin(), rows.end(), [&](const LeaderboardEntry& e) {
        return e.playerName == entry.playerName && e.localPlayer == entry.localPlayer;
    });
    if (same == rows.end()) rows.push_back(std::move(entry));
    else same->score = std::max(same->score, entry.score);
    // Stable, so on a tie the row already listed stays ahead: a new 30 added to 50, 30 comes
    // third.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    // Cut only after sorting, so the lowest scores are the ones dropped.
    if (rows.size() > GameService::KeptScores) rows.resize(GameService::KeptScores);
}
}  // namespace

GameService& GameService::Instance() {
    static GameService service;
    return service;
}

std::string GameService::FilePath() { return DataFolder::Root() + "/GameService/progress.json"; }

void GameService::Initialize() {
    Read();
    // Set even when the file is absent or damaged, so later reports work from empty maps and do
    // not read it again.
    initialized_ = true;
}

bool GameService::Authenticate() {
    if (!initialized_) Initialize();
    authenticated_ = true;
    Log::Info("Game service: signed in as ", LocalPlayerName);
    return true;
}

void GameService::Read() {
    progress_.clear();
    scores_.clear();
    std::string path = FilePath();
    std::string error;
    auto bytes = DataFolder::ReadFile(path, MaxFileBytes, &error);
    if (!bytes) return;  // no progress yet
    // With exceptions turned off, bad text comes back as a discarded value, which is tested below.
    nlohmann::json j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    auto damaged = [&](const std::string& what) {
        Log::Error(path, ": ", what, ": the game service's progress reads as empty");
        // Entries before the bad one are already in the maps, so both are cleared to leave no
        // half-read state.
        progress_.clear();
        scores_.clear();
    };
    if (j.is_discarded() || !j.is_object()) return damaged("not a JSON object");
    if (j.contains("achievements")) {
        if (!j["achievements"].is_object()) return damaged("achievements: expected an object");
        for (const auto& [id, value] : j["achievements"].items()) {
            if (!value.is_number()) return damaged("achievements." + id + ": expected a number");
            progress_[id] = std::clamp(value.get<double>(), 0.0, 100.0);
        }
    }
    if (j.contains("leaderboards")) {
        if (!j["leaderboards"].is_object()) return damaged("leaderboards: expected an object");
        for (const auto& [id, rows] : j["leaderboards"].items()) {
            if (!rows.is_array()) return damaged("leaderboards." + id + ": expected a list");
            for (const auto& row : rows) {
                // A fractional score such as 12.5 fails this test and rejects the whole file.
                if (!row.is_object() || !row.contains("score") || !row["score"].is_number_integer() ||
                    !row.contains("player") || !row["player"].is_string())
                    return damaged("leaderboards." + id + ": expected rows of { player, score }");
                // Files of older builds hold a row per report: they read as each player's best.
                KeepBest(scores_[id], {row["player"].get<std::string>(), row["score"].get<std::int64_t>(),
                                       row.value("local", false)});
            }
        }
    }
}

namespace {
// Stores the service's file at the end of a frame that changed it (the frame's last slot),
// so reports in one frame (an achievement and its score, two zones entered together) make
// one write; a world that ends stores what is left.
class ServiceStore : public EngineSystem {
public:
    ~ServiceStore() override { GameService::Instance().StoreChanges(); }
    void Render() override { GameService::Instance().StoreChanges(); }
};
}  // namespace

bool GameService::Store() {
    if (!unstored_) unstoredPath_ = FilePath();  // the data folder of the change, should it move
    unstored_ = true;
    if (World* world = World::CurrentOrNull()) {
        // Added once per world; later reports in that world find it and only leave the mark set.
        if (!world->GetModule<ServiceStore>()) world->AddModule<ServiceStore>();
        // True means the change is held for the end of the frame, not that it is on disk.
        return true;
    }
    StoreChanges();  // no frame to wait for (a tool)
    return true;
}

void GameService::StoreChanges() {
    // Runs every frame, so without a change it must return before building or writing anything.
    if (!unstored_) return;
    unstored_ = false;
    nlohmann::json j;
    j["achievements"] = nlohmann::json::object();
    for (const auto& [id, p] : progress_) j["achievements"][id] = p;
    j["leaderboards"] = nlohmann::json::object();
    for (const auto& [id, rows] : scores_) {
        nlohmann::json list = nlohmann::json::array();
        for (const LeaderboardEntry& e : rows)
            list.push_back({{"player", e.playerName}, {"score", e.score}, {"local", e.localPlayer}});
        j["leaderboards"][id] = list;
    }
    // Turned into text here, so the write holds its own bytes and later reports cannot alter it.
    std::string text = j.dump(1);
    // On the storage layer's thread: a failure is logged from there, naming the file.
    FileWriter::Write({{unstoredPath_, std::vector<std::uint8_t>(text.begin(), text.end())}});
}

bool GameService::ReportProgress(const std::string& achievementId, double percent) {
    if (!initialized_) Initialize();
    // An achievement not seen before is created here at 0.
    double& p = progress_[achievementId];
    double before = p;
    // With 60 stored, a report of 40 leaves 60 and one of 130 gives 100.
    p = std::max(p, std::clamp(percent, 0.0, 100.0));  // progress never goes back
    // Comparing with the earlier value logs the unlock only on the report that crosses 100, not on
    // repeats.
    if (before < 100 && p >= 100) Log::Info("Achievement unlocked: ", achievementId);
    return Store();
}

bool GameService::IncrementAchievement(const std::string& achievementId, int steps) {
    // Must come before Progress is read: with 40 on file but not loaded, adding 10 would report
    // 10, and the step would be lost against the stored 40.
    if (!initialized_) Initialize();
    // Steps are percentage points: 95 plus 10 ends at 100, and a negative step changes nothing.
    return ReportProgress(achievementId, Progress(achievementId) + steps);
}

bool GameService::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    if (!initialized_) Initialize();
    // A score below the local best leaves the row as it was, though the file is still marked for
    // writing.
    KeepBest(scores_[leaderboardId], {LocalPlayerName, score, true});
    return Store();
}

double GameService::Progress(const std::string& achievementId) const {
    // Looks up without inserting, so asking about an unknown id adds no entry to the file.
    auto it = progress_.find(achievementId);
    return it == progress_.end() ? 0 : it->second;
}

std::vector<LeaderboardEntry> GameService::LoadScores(const std::string& leaderboardId, std::size_t rows) const {
    auto it = scores_.find(leaderboardId);
    if (it == scores_.end()) return {};
    // Asking for 10 rows when 3 are kept returns those 3, best first.
    std::vector<LeaderboardEntry> out(it->second.begin(), it->second.begin() + std::min(rows, it->second.size()));
    return out;
}

std::int64_t GameService::LocalBest(const std::string& leaderboardId) const {
    auto it = scores_.find(leaderboardId);
    // -1 stands for no local row, which keeps it apart from a real score of 0; a local row pushed
    // out by higher scores also ends here.
    if (it == scores_.end()) return -1;
    for (const LeaderboardEntry& e : it->second)
        if (e.localPlayer) return e.score;  // sorted: the first is the best
    return -1;
}

// Replaces both screens together; an empty function leaves that screen unset, and showing it then
// logs an error.
void GameService::SetScreens(std::function<void()> achievements, std::function<void()> leaderboard) {
    showAchievements_ = std::move(achievements);
    showLeaderboard_ = std::move(leaderboard);
}

void GameService::ShowAchievementsUI() const {
    if (showAchievements_) showAchievements_();
    else Log::Error("Game service: no achievements screen to show");
}

void GameService::ShowLeaderboardUI() const {
    if (showLeaderboard_) showLeaderboard_();
    else Log::Error("Game service: no leaderboard screen to show");
}

void GameService::Reset() {
    // Clearing unstored_ too drops a change not yet written. The file is left alone, so the next
    // report or sign-in loads it again, and the screens stay set.
    initialized_ = authenticated_ = unstored_ = false;
    progress_.clear();
    scores_.clear();
}

}  // namespace engine
