#include "game/floors/TowerSession.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/ui/EventSystem.h"
#include "game/powerups/PowerUpHolderController.h"
#include "game/ui/GameOverScreen.h"
#include "game/ui/LoadingScreen.h"

namespace tower_session {

namespace {

void Trace(game::PlayerController& hero, std::size_t step) {
    const engine::Vector3 p = hero.transform()->position();
    game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
    std::fprintf(stderr, "trace: step %zu, x %.2f, y %.2f, ground %d, control %d, health %.0f, power-up %d, climbing %d\n", step, p.x,
                 p.y, hero.playerIsOnGround, hero.isControlable, hero.health, holder ? holder->powerUpAmount() : -1, hero.playerIsClimbing);
}

constexpr int MaxFrames = 60 * 60 * 60;  // an hour of play
constexpr int MenuSettleFrames = 60, SlotsSettleFrames = 90;
constexpr int MainScreenFrames = 120;  // the main screen shown a while at the end

bool FinalMessageUp(engine::World& w) {
    for (game::LoadingScreen* s : w.FindObjectsOfType<game::LoadingScreen>())
        if (engine::GameObject* m = s->message.Get(); m && m->activeInHierarchy()) return true;
    return false;
}

// The keys a player presses on the main screen and the slots: Enter on New Game (the focus
// of a first start), Enter on the first slot.
class NewGameKeys {
public:
    void Frame(engine::Input& in) {
        if (!release_.empty()) in.KeyEvent(release_, false), release_.clear();
        ++frames_;
        if ((presses_ == 0 && frames_ > MenuSettleFrames) || (presses_ == 1 && frames_ > SlotsSettleFrames)) {
            in.KeyEvent("Return", true);
            release_ = "Return";
            ++presses_;
            frames_ = 0;
        }
    }

private:
    std::string release_;
    int presses_ = 0, frames_ = 0;
};

void Print(const floor_runs::FloorReport& r) {
    std::printf("%s\n", r.Line().c_str());
    std::fflush(stdout);
}

}  // namespace

Session Play(menu_testing::Menu& m, bool scripted, const Options& options) {
    Session s;
    NewGameKeys keys;
    int floor = 0;  // the floor being climbed
    std::optional<floor_runs::FloorWatch> watch;
    std::unique_ptr<floor_runs::FloorRun> road;
    bool restartPressed = false;
    int mainScreenFrames = 0;
    auto leave = [&](bool reachedNext) {
        floor_runs::FloorReport r = watch->report();
        r.reachedNext = reachedNext;
        Print(r);
        s.floors.push_back(r);
        watch.reset();
    };
    bool roadStarted = false;
    // NIGHTSPIRE_TOWER_TRACE=N prints the hero's state every 10 frames on floor N, to see where a
    // road stops when the session plays it.
    const char* traceFloor = std::getenv("NIGHTSPIRE_TOWER_TRACE");
    const int trace = traceFloor ? std::atoi(traceFloor) : 0;
    for (int i = 0; i < MaxFrames; ++i) {
        game::PlayerController* hero = m.Hero();
        const std::string active = m.Active();
        const int here = floor_runs::FloorNumber(active);
        if (scripted && floor == 0 && options.firstFloor == 1) keys.Frame(m.w.Input());
        if (scripted && hero && here == floor && road) {
            engine::Input& in = m.w.Input();
            if (hero->playerIsDead) {
                // The game-over screen's restart reloads the floor; its road starts again then.
                boss_fight::Road::Axes(in, 0, 0);
                in.ScriptHold("Jump", false);
                game::GameOverScreen* over = m.w.world().FindObjectOfType<game::GameOverScreen>();
                if (!restartPressed && over && over->active) {
                    in.ScriptTap(engine::EventSystem::SubmitButton);
                    restartPressed = true;
                }
            } else {
                if (restartPressed) {
                    road = options.make(floor);
                    roadStarted = false;
                    restartPressed = false;
                    if (!road) {
                        s.failure = "no road for Floor" + std::to_string(floor) + " after its restart";
                        leave(false);
                        return s;
                    }
                }
                // A road starts where a fresh hero does, at the arrival in control: until then the
                // hero may still stand where the floor below left him.
                roadStarted = roadStarted || (hero->isControlable && m.gm->InGame());
                if (roadStarted) road->road().Frame(m, in, *hero, road->boss(m.w.world()));
                if (trace == floor && i % 10 == 0) Trace(*hero, road->road().step());
            }
        } else if (scripted && floor > 0) {
            // Between floors and on the way out nobody drives: nothing stays held.
            boss_fight::Road::Axes(m.w.Input(), 0, 0);
            m.w.Input().ScriptHold("Jump", false);
        }
        m.w.StepFrames(1);

        const std::string now = m.Active();
        const int next = floor_runs::FloorNumber(now);
        if (watch && next != floor) leave(next == floor + 1 || (floor == LastFloor && now == "MainScreen"));
        if (next > options.lastFloor && options.lastFloor < LastFloor) {
            // A shorter session ends once the hero is in control on the floor after its last.
            if (m.Hero() && m.Hero()->isControlable && m.gm->InGame()) return s;
            continue;
        }
        // Arrived on a floor (a scene above the last, if there is one, is the ending's).
        if (next > 0 && next != floor && next <= LastFloor) {
            if (next != options.firstFloor + static_cast<int>(s.floors.size())) {
                s.failure = "the session went from Floor" + std::to_string(floor) + " to " + now;
                return s;
            }
            floor = next;
            watch.emplace(floor);
            if (scripted) {
                road = options.make(floor);
                roadStarted = false;
                if (!road) {
                    s.failure = "no road registered for Floor" + std::to_string(floor);
                    ADD_FAILURE() << s.failure;
                    return s;
                }
            }
        }
        if (watch && next == floor) {
            watch->Observe(m);
            if (watch->report().deaths > options.mostDeaths) {
                s.failure = "Floor" + std::to_string(floor) + ": the hero died " + std::to_string(watch->report().deaths) +
                            " times; its road does not get through";
                leave(false);
                return s;
            }
        }
        if (FinalMessageUp(m.w.world())) s.finalMessageShown = true;
        if (floor == LastFloor && now == "MainScreen" && !m.Hero()) {
            if (++mainScreenFrames >= MainScreenFrames) {
                s.backOnMainScreen = true;
                return s;
            }
        }
        if (!scripted && m.w.Input().replayFinished()) {
            m.w.StepSeconds(1);
            s.backOnMainScreen = floor == LastFloor && m.Active() == "MainScreen" && !m.Hero();
            if (watch) leave(false);
            if (!s.backOnMainScreen) s.failure = "the recording ended on " + m.Active();
            return s;
        }
    }
    s.failure = "out of time on " + m.Active();
    if (road) s.failure += ", the road at step " + std::to_string(road->road().step());
    if (game::PlayerController* hero = m.Hero()) {
        const engine::Vector3 at = hero->transform()->position();
        s.failure += ", the hero at " + std::to_string(at.x) + ", " + std::to_string(at.y);
    }
    if (watch) leave(false);
    return s;
}

}  // namespace tower_session
