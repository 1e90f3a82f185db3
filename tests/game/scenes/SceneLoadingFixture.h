#pragma once
// The game as it changes scenes: a world with the scene files, a save folder of its own, no
// sound, English texts; loads go through the scene loader as the game's do.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/platform/Localization.h"
#include "engine/storage/DataFolder.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/scenes/SaveSystem.h"
#include "game/scenes/SceneHelper.h"
#include "game/ui/LoadingScreen.h"
#include "game/world/ScenePortal.h"
#include "support/TestWorld.h"

namespace scene_testing {

struct Loader {
    testing_support::TestWorld w;
    std::filesystem::path data;
    game::GameManager* gm = nullptr;
    game::SceneHelper* helper = nullptr;

    Loader() {
        engine::Audio::SetBackend(nullptr);
        data = std::filesystem::temp_directory_path() / ("nightspire-loads-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        engine::DataFolder::SetRoot(data.string());
        engine::Localization::SetLanguage("English");
        game::SaveSystem::currentSlot = game::SlotId::Slot0;
        gm = game::GameManager::instance();
        helper = game::SceneHelper::instance();
    }
    ~Loader() {
        engine::DataFolder::SetRoot("");
        engine::Localization::Reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    // Long enough for a whole floor arrival: overlay in, load, 2 s, the door, overlay out.
    static constexpr double ArrivalSeconds = 8;
    void Load(game::SceneId id, double seconds = ArrivalSeconds) {
        helper->LoadScene(id);
        w.StepSeconds(seconds);
    }
    std::string Active() { return w.world().activeScene()->name(); }
    game::PlayerController* Hero() { return game::PlayerController::instance(); }
    engine::Vector3 HeroAt() { return Hero()->transform()->position(); }
    game::SceneId SlotScene() { return game::SaveSystem::instance()->LoadCurrentScene(); }
    game::ScenePortal* Door(bool arrival) {
        for (game::ScenePortal* p : w.world().ObjectsOfType<game::ScenePortal>())
            if (p->HasSpawnPosition() == arrival) return p;
        return nullptr;
    }
    // Steps one frame at a time until the condition holds; false if it never did.
    template <typename F>
    bool StepUntil(F condition, double maxSeconds = 12) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (condition()) return true;
            w.StepFrames(1);
        }
        return condition();
    }
};

}  // namespace scene_testing
