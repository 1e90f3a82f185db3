#pragma once
// The game as it changes scenes: a world with the scene files, a save folder of its own, no
// sound, English texts; loads go through the scene loader as the game's do.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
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
    // The header of a recording of a run of this fixture's: it starts in the scene, with
    // English texts, on the desktop.
    static engine::RecordingHeader RecordingStart(std::uint64_t seed, game::SceneId scene) {
        return {.seed = seed, .scene = std::string(engine::EnumName(scene)), .language = "English", .platform = "pc"};
    }
    // Starts replaying a recording made from this fixture's start, with its seed, and loads
    // the scene it starts in, as the game does with --replay. False if the file can't be
    // replayed or starts elsewhere than on the desktop in English.
    bool StartReplay(const std::string& file) {
        engine::RecordingHeader header;
        if (!w.Input().StartReplay(file, &header)) return false;
        auto scene = engine::EnumFromName<game::SceneId>(header.scene);
        EXPECT_TRUE(scene) << file << " starts in " << header.scene;
        EXPECT_EQ(header.language, "English") << file;
        EXPECT_EQ(header.platform, "pc") << file;
        if (!scene) return false;
        engine::Random::InitState(header.seed);
        helper->LoadScene(*scene);
        return true;
    }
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
