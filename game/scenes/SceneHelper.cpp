#include "game/scenes/SceneHelper.h"

#include <string>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "game/core/GameManager.h"
#include "game/core/LazySingleton.h"
#include "game/player/PlayerController.h"
#include "game/scenes/ChapterTable.h"
#include "game/scenes/ISceneArrivalPeers.h"
#include "game/scenes/ISceneStateReporter.h"
#include "game/scenes/SaveSystem.h"
#include "game/ui/LevelScreen.h"
#include "game/ui/LoadingScreen.h"
#include "game/world/ScenePortal.h"

namespace game {

engine::Ref<SceneHelper> SceneHelper::cachedInstance;

namespace {
// A case-sensitive substring test, so "Floor" is found in "Floor1" and in "Floor15".
bool Contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

std::string ActiveSceneName(engine::World& world) {
    engine::Scene* s = world.activeScene();
    // With no active scene the name is empty, which GetSceneIdFromName turns into MainScreen.
    return s ? s->name() : std::string();
}

void TellLoadStart(engine::World& world) {
    for (ISceneStateReporter* r : world.FindObjectsOfType<ISceneStateReporter>()) r->OnLoadSceneStart();
}
void TellLoaded(engine::World& world) {
    for (ISceneStateReporter* r : world.FindObjectsOfType<ISceneStateReporter>()) r->OnNewSceneLoaded();
}
}  // namespace

void SceneHelper::Describe(engine::ClassBuilder<SceneHelper>& b) {
    b.Field("sceneToLoad", &SceneHelper::sceneToLoad).Field("finalLevel", &SceneHelper::finalLevel);
}

SceneHelper* SceneHelper::instance() {
    return LazyInstance(cachedInstance, SingletonSource<SceneHelper>{.resourcePath = ResourcePath});
}

void SceneHelper::Awake() {
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());
}

SceneId SceneHelper::GetSceneIdFromName(const std::string& sceneName) {
    return engine::EnumFromName<SceneId>(sceneName).value_or(SceneId::MainScreen);
}

SceneId SceneHelper::GetCurrentSceneId() const { return GetSceneIdFromName(ActiveSceneName(world())); }

// Checks twice, since an identifier may have a name while the world has no scene for it.
// MainScreen is the last resort and is returned even when its own check fails.
SceneId SceneHelper::Loadable(SceneId id) const {
    std::string_view name = engine::EnumName(id);
    if (name.empty()) {
        engine::Log::Error("There is no scene number ", static_cast<int>(id), ": loading the main screen instead");
        return SceneId::MainScreen;
    }
    if (!world().HasScene(std::string(name))) {
        engine::Log::Error("There is no scene ", name, " (content/Scenes/", name,
                           ".tmj or .json): loading the main screen instead");
        return SceneId::MainScreen;
    }
    return id;
}

void SceneHelper::LoadScene(SceneId id) { StartRoutine(_LoadScene(id)); }

void SceneHelper::LoadScene(LevelId levelId) {
    SceneId first = ChapterTable::Shared().FirstScene(levelId);
    if (first == SceneId::MainScreen)
        engine::Log::Info("No chapter is level ", static_cast<int>(levelId), ": loading the main screen");
    chapterAnnounced_ = true;
    LoadScene(first);
}

engine::Ref<LevelScreen> SceneHelper::ShowChapterTitle(SceneId target, LoadingScreen* overlay) {
    const ChapterTable& chapters = ChapterTable::Shared();
    const Chapter* entering = chapters.OfScene(target);
    if (!overlay || !entering || entering == chapters.OfScene(GetCurrentSceneId())) return {};
    // A load this one overtook may have put its title up: the later one's shows.
    if (LevelScreen* old = overlay->GetComponentInChildren<LevelScreen>(true)) world().Destroy(old->gameObject());
    engine::GameObject* go = engine::Resources::Instantiate(LevelScreen::ResourcePath, {}, {}, overlay->transform());
    LevelScreen* title = go ? go->GetComponent<LevelScreen>() : nullptr;
    if (!title) {
        engine::Log::Error("The chapter title (content/Resources/", LevelScreen::ResourcePath,
                           ".json) could not be shown: the load goes on without it");
        return {};
    }
    title->ShowOnArrival(*entering);
    return title;
}

int SceneHelper::RunScore() {
    SaveSystem* save = SaveSystem::instance();
    PlayerController* hero = PlayerController::instance();
    return (save ? save->LoadScore() : 0) + (hero ? hero->scorePoints : 0);
}

void SceneHelper::SaveAndTellLoadStart() {
    SaveSystem* save = SaveSystem::instance();
    if (PlayerController* hero = PlayerController::instance(); hero && save && hero->scorePoints != 0) {
        save->SaveScore(RunScore());
        hero->scorePoints = 0;
    }
    if (save) save->SaveGameObjectsState();
    TellLoadStart(world());
}

std::optional<GameData> SceneHelper::RunFigures() const {
    SaveSystem* save = SaveSystem::instance();
    return save ? save->LoadGameData() : std::nullopt;
}

// Awaits the load itself; LoadScene would only start it and return at once.
engine::Routine SceneHelper::ReloadScene() { co_await _LoadScene(GetCurrentSceneId()); }

engine::Routine SceneHelper::LoadFirstTime() {
    // Loads nothing: it shows the overlay, waits 0.2 and then 0.4 seconds, and hides it. The
    // overlay is fetched again afterwards in case it changed during the waits.
    if (LoadingScreen* screen = LoadingScreen::instance()) co_await screen->_ShowScreen(false);
    co_await engine::WaitForSeconds(ShownSeconds);
    co_await engine::WaitForSeconds(SettleSeconds);
    if (LoadingScreen* screen = LoadingScreen::instance()) co_await screen->_HideScreen();
}

engine::Routine SceneHelper::_LoadScene(SceneId target) {
    bool announced = std::exchange(chapterAnnounced_, false);
    sceneToLoad = target;
    co_await engine::WaitForSeconds(StartSeconds);
    bool final = target == finalLevel;
    if (final) target = SceneId::MainScreen;
    target = Loadable(target);
    // The floor is made a few objects a frame while the overlay comes and stays, so the
    // frame it lands in only wakes it.
    world().PrepareScene(std::string(engine::EnumName(target)));
    engine::Ref<LoadingScreen> screen = LoadingScreen::instance();
    if (final) {
        // The run is over: what it leaves is saved and the listeners told now, so the time
        // played the message shows is the run's whole time.
        SaveAndTellLoadStart();
        if (LoadingScreen* s = screen.Get()) s->SetFigures(RunFigures());
    }
    if (LoadingScreen* s = screen.Get()) co_await s->_ShowScreen(final);
    // Held before the main screen comes, so the press that ends it reaches no menu.
    if (LoadingScreen* s = screen.Get(); s && final) co_await s->_HoldFinalMessage();
    // The title types while the load goes on under it; it only holds the arrival up if it is
    // still typing when the hero is due to step out.
    engine::Ref<LevelScreen> title = announced ? engine::Ref<LevelScreen>() : ShowChapterTitle(target, screen.Get());
    co_await engine::WaitForSeconds(ShownSeconds);

    SceneId left = GetCurrentSceneId();
    std::string targetName(engine::EnumName(target));
    auto load = world().LoadSceneAsync(targetName);
    // The old scene is still alive here: its savable objects are saved as they stand.
    if (!final) SaveAndTellLoadStart();
    co_await engine::WaitForOperation(load);
    // A load overtaken by a later request is no failure: the later one brings its scene.
    if (!load->succeeded && !load->superseded && target != SceneId::MainScreen) {
        engine::Log::Error("The scene ", targetName, " couldn't be loaded (its errors are above): loading the main screen instead");
        target = SceneId::MainScreen;
        targetName = engine::EnumName(target);
        load = world().LoadSceneAsync(targetName);
        co_await engine::WaitForOperation(load);
    }

    SaveSystem* save = SaveSystem::instance();
    if (!Contains(targetName, "Screen") && save) save->SaveCurrentScene(GetCurrentSceneId());
    if (PlayerController* hero = PlayerController::instance()) hero->Hide();
    if (save) {
        save->LoadGameObjectsState();
        save->SaveGameState();
    }
    co_await engine::WaitForSeconds(SettleSeconds);

    TellLoaded(world());
    std::string active = ActiveSceneName(world());
    ILevelTextScreen* hud = world().FindObjectOfType<ILevelTextScreen>();
    if (Contains(active, "Floor")) {
        engine::Log::Info("systemLanguage", engine::Localization::Language());
        std::string number = std::to_string(static_cast<int>(GetCurrentSceneId()));
        std::string title = engine::Localization::Translate("Floor") + " " + number;
        engine::Log::Info("Floor title: ", title);
        if (hud) hud->ShowLevelText(title);
    }
    if (hud) hud->UpdateMainCamera();

    if (Contains(active, "Floor")) {
        PlayerController* hero = PlayerController::instance();
        if (hero) hero->RestoreBody();
        if (hero && left == GetCurrentSceneId())
            if (auto* restartable = hero->gameObject()->GetComponent<IRestartableHero>()) restartable->RestartGameObject();
        engine::Ref<ScenePortal> arrival;
        for (ScenePortal* p : world().ObjectsOfType<ScenePortal>())
            if (p->HasSpawnPosition()) {
                arrival = p;
                break;
            }
        if (hero && arrival) hero->UpdatePosition(arrival.Get()->GetSpawnPosition());
        if (!arrival)
            engine::Log::Error("The floor ", active,
                               " has no door with a spawn position: the hero starts where the floor placed it");
        co_await engine::WaitForSeconds(ArrivalSeconds);
        // A chapter's title still typing holds the arrival here: the door, the overlay's fade
        // and the hand-over then follow in their usual order once it is done.
        auto titleShown = [title] {
            LevelScreen* t = title.Get();
            return !t || t->Finished();
        };
        co_await engine::WaitUntil(titleShown);
        if (ScenePortal* door = arrival.Get()) {
            co_await door->_CloseDoor();
        } else if (PlayerController* h = PlayerController::instance()) {
            // No door to step out of: the hero fades in where it stands, so the game goes on.
            co_await h->ExitDoor();
        }
        if (LoadingScreen* s = screen.Get()) co_await s->_HideScreen();
        if (GameManager* gm = GameManager::instance()) gm->SceneLoaded();
    } else {
        if (PlayerController* hero = PlayerController::instance()) {
            world().Destroy(hero->gameObject());
            if (auto* hud2 = world().FindObjectOfType<ILevelTextScreen>())
                if (auto* c = dynamic_cast<engine::Component*>(hud2)) world().Destroy(c->gameObject());
        }
        if (LoadingScreen* s = screen.Get()) co_await s->_HideScreen();
    }
}

}  // namespace game
