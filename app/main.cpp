// nightspire: the game's executable.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until the game quits
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string logFile = "nightspire.log";
};

int RunHeadless(const Options& o) {
    engine::World world;
    int frames = o.frames < 0 ? 600 : o.frames;  // no window yet: a bounded run
    world.StepFrames(frames);
    engine::Log::Info("Ran ", frames, " frames headless (", world.time(), " s of game time)");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Nightspire: climb the tower floor by floor."};
    Options o;
    app.add_flag("--headless", o.headless, "Run without a window or sound, with a fixed 1/60 s step");
    app.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", o.seed, "Seed of the random source, to replay a run");
    app.add_option("--log", o.logFile, "Log file (empty: stderr only)");
    CLI11_PARSE(app, argc, argv);
    o.seedGiven = app.count("--seed") > 0;

    if (!o.logFile.empty() && !engine::Log::SetFile(o.logFile))
        engine::Log::Error("Couldn't open the log file ", o.logFile);
    engine::Random::InitState(o.seedGiven ? o.seed : static_cast<std::uint64_t>(time(nullptr)));
    return RunHeadless(o);
}
