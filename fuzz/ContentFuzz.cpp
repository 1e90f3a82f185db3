// Fuzzes the content readers: the bytes are a level-editor map (an object with "layers"), the
// chapter table (an object with "chapters") or an object entry of a template, built against
// the real content and the game's types, then run for a few frames. Whatever the bytes, the build reports errors and the world steps on:
// no crash, no sanitizer report, no exception out of the readers.
//
// With NIGHTSPIRE_FUZZ_WRITE_SEEDS=<folder> it writes its seeds there and exits: small maps
// cut from the committed floors (their tile sets, a corner of each tile layer, a few objects
// at a time) and every committed template, so a run starts from real content yet each input
// stays cheap to build.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentBuild.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFiles.h"
#include "engine/content/TiledMap.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/GameTypes.h"
#include "game/scenes/ChapterTable.h"

namespace {

constexpr int FramesPerInput = 3;
constexpr int ObjectsPerSeed = 3;
constexpr int TileSeedCells = 8;  // a corner of this many cells square of each tile layer

void WriteSeed(const std::filesystem::path& folder, const std::string& name, const engine::Json& j) {
    std::ofstream(folder / name) << j.dump();
}

// A map that keeps the floor's header and tile sets, with the given layers only.
engine::Json MapWith(const engine::Json& floor, engine::Json layers) {
    engine::Json m = floor;
    m["layers"] = std::move(layers);
    return m;
}

int WriteSeeds(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    int written = 0;
    const fs::path content = engine::ContentPaths::Root();
    for (const auto& e : fs::directory_iterator(content / "Scenes")) {
        if (e.path().extension() != ".tmj") continue;
        std::string error;
        std::optional<engine::Json> floor = engine::ReadJsonFile(e.path().string(), &error);
        if (!floor || !floor->contains("layers")) continue;
        std::string stem = e.path().stem().string();
        int piece = 0;
        for (const engine::Json& layer : (*floor)["layers"]) {
            if (layer.value("type", "") == "tilelayer" && layer.contains("data")) {
                int w = layer.value("width", 0), h = layer.value("height", 0);
                int cw = std::min(w, TileSeedCells), ch = std::min(h, TileSeedCells);
                engine::Json corner = layer;
                corner["width"] = cw;
                corner["height"] = ch;
                corner["data"] = engine::Json::array();
                for (int y = 0; y < ch; ++y)
                    for (int x = 0; x < cw; ++x) corner["data"].push_back(layer["data"][static_cast<std::size_t>(y * w + x)]);
                WriteSeed(folder, stem + "-" + std::to_string(piece++) + ".tmj",
                          MapWith(*floor, engine::Json::array({corner})));
                ++written;
            } else if (layer.value("type", "") == "objectgroup" && layer.contains("objects")) {
                const engine::Json& objects = layer["objects"];
                for (std::size_t i = 0; i < objects.size(); i += ObjectsPerSeed) {
                    engine::Json part = layer;
                    part["objects"] = engine::Json::array();
                    for (std::size_t k = i; k < std::min(objects.size(), i + ObjectsPerSeed); ++k)
                        part["objects"].push_back(objects[k]);
                    WriteSeed(folder, stem + "-" + std::to_string(piece++) + ".tmj",
                              MapWith(*floor, engine::Json::array({part})));
                    ++written;
                }
            }
        }
    }
    for (const auto& e : fs::recursive_directory_iterator(content / "Resources")) {
        if (e.path().extension() != ".json") continue;
        std::string name = fs::relative(e.path(), content / "Resources").string();
        for (char& c : name)
            if (c == '/') c = '-';
        fs::copy_file(e.path(), folder / name, fs::copy_options::overwrite_existing);
        ++written;
    }
    fs::copy_file(content / game::ChapterTable::File, folder / "Chapters.json", fs::copy_options::overwrite_existing);
    ++written;
    std::printf("wrote %d seeds to %s\n", written, folder.c_str());
    return written > 0 ? 0 : 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seeds = std::getenv("NIGHTSPIRE_FUZZ_WRITE_SEEDS")) std::exit(WriteSeeds(seeds));
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetFile("");
    engine::Log::SetMinimumFileLevel(engine::LogLevel::Error);
    game::RegisterGameTypes(engine::TypeRegistry::Global());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::optional<engine::Json> j =
        engine::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!j) return 0;
    engine::Random::InitState(1);
    engine::SceneFiles scenes;
    engine::World world;
    world.SetSceneSource(&scenes);
    engine::Scene* scene = world.CreateScene("Fuzz");
    {
        engine::World::ConstructionScope scope(world);
        if (j->is_object() && j->contains("layers")) {
            engine::TiledMap::Build(world, *scene, "Scenes/Fuzz.tmj", *j);
        } else if (j->is_object() && j->contains("chapters")) {
            std::vector<std::string> errors;
            game::ChapterTable::FromJson(*j, "Chapters.json", errors);
        } else {
            engine::ContentBuild build(world, scene);
            build.BuildEntry(*j, nullptr, "Resources/Fuzz.json", "");
            build.ResolveDeferred();
        }
    }
    world.StepFrames(FramesPerInput);
    // Templates the input instantiated stay cached for the next input, as in a run.
    return 0;
}
