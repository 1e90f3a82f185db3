#pragma once
// The hero standing in play on the test floor (ground along y = -1), with no sound; and small
// listeners that record what the hero and its holder tell them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "game/core/GameManager.h"
#include "game/core/GameManagerPeers.h"
#include "game/player/IPlayerStateReporter.h"
#include "game/player/PlayerController.h"
#include "game/scenes/SaveSystem.h"
#include "support/TestWorld.h"

namespace hero_test {

inline int TimesPlayed(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::Audio::Silent()->played) n += p.clip == clip;
    return n;
}

// Every moment of the hero's life it was told, in order.
class Listener : public engine::Component, public game::IPlayerStateReporter {
public:
    std::vector<std::string> heard;
    void OnPlayerDead() override { heard.push_back("dead"); }
    void OnPlayerReborn() override { heard.push_back("reborn"); }
    void OnExitDoor() override { heard.push_back("exit"); }
};

// What the HUD was told, in order ("amount 2", "icon", "no icon").
class Hud : public engine::Component, public game::IGameHud {
public:
    std::vector<std::string> told;
    void UpdateHealth(int health) override { told.push_back("health " + std::to_string(health)); }
    void UpdatePowerUpIcon(const engine::SpriteRef& icon) override { told.push_back(icon.empty() ? "no icon" : "icon"); }
    void UpdatePowerUpAmount(int amount) override { told.push_back("amount " + std::to_string(amount)); }
};

struct HeroInPlay {
    testing_support::TestWorld w;
    std::string data;
    game::PlayerController* hero = nullptr;
    explicit HeroInPlay(std::uint64_t seed = 1) : w(seed) {
        engine::Audio::SetBackend(nullptr);
        data = (std::filesystem::temp_directory_path() / ("nightspire-hero-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(data);
        engine::DataFolder::SetRoot(data);
        game::SaveSystem::currentSlot = game::SlotId::Slot0;
        EXPECT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
        hero = game::PlayerController::instance();
        EXPECT_NE(hero, nullptr);
        game::GameManager::instance()->gameState = game::GameState::InGame;
        w.StepSeconds(0.5);
    }
    ~HeroInPlay() {
        engine::DataFolder::SetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    engine::Vector2 position() const {
        engine::Vector3 p = hero->transform()->position();
        return {p.x, p.y};
    }
    engine::Vector2 velocity() const { return hero->rigidbody2D.Get()->velocity(); }
};

}  // namespace hero_test
