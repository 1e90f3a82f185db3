// Drawing the first floor at 1280×720 with the software renderer, beside the same tiles and
// sprites drawn with bare SDL calls the same way: into the 640×360 view, scaled up twice.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer2D.h"
#include "game/GameTypes.h"
#include "GameContent.h"

using namespace engine;

namespace {

using bench_support::GameContent;

// Floor1 loaded into a world with a 1280×720 headless renderer; empty when it did not load.
struct Floor1Scene {
    World world;
    SceneFiles scenes;
    Renderer2D* renderer = nullptr;
    // Callers must find this empty before they render or read counts.
    std::string error;
    Floor1Scene() {
        Log::SetEchoToStderr(false);
        game::RegisterGameTypes(TypeRegistry::Global());
        world.SetSceneSource(&scenes);
        renderer = &world.AddModule<Renderer2D>(RenderSettings{.width = 1280, .height = 720, .headless = true});
        auto load = world.LoadSceneAsync("Floor1");
        // The load is given a fixed 30 frames rather than waited for; one that has not succeeded
        // by then is reported as an error below.
        for (int i = 0; i < 30; ++i) world.Frame();
        // Echo comes back on before the check, so that an error logged there reaches stderr.
        Log::SetEchoToStderr(true);
        // A floor without sprites counts as a failure too, since timing an empty picture would
        // give a fine but meaningless figure.
        if (!renderer->ok() || !load->succeeded || RenderList::Of(world).sprites().empty()) {
            error = "Floor1 did not load from " + bench_support::gameContentRoot + ": nothing to measure";
            Log::Error(error);
        }
    }
};

// How many tiles and sprites the engine draws in a frame of Floor1's start.
std::size_t Floor1DrawCount() {
    // The static runs this once, on the first call, and later calls reuse the number without
    // loading the floor again. Zero stands for a floor that did not load.
    static const std::size_t count = [] {
        GameContent content;
        Floor1Scene floor;
        if (!floor.error.empty()) return std::size_t{0};
        floor.renderer->Render();
        return floor.renderer->drawnLastFrame();
    }();
    return count;
}

void BM_RenderFloor1(benchmark::State& state) {
    // Declared before the floor so the content folder is set when the scene loads, and put back
    // only after the floor is gone.
    GameContent content;
    Floor1Scene floor;
    if (!floor.error.empty()) {
        state.SkipWithError(floor.error.c_str());
        return;
    }
    // The world is not advanced between renders, so every iteration draws the same moment of the
    // floor.
    for (auto _ : state) floor.renderer->Render();
    state.counters["drawn"] = static_cast<double>(floor.renderer->drawnLastFrame());
    state.counters["sprites"] = static_cast<double>(RenderList::Of(floor.world).sprites().size());
}
BENCHMARK(BM_RenderFloor1)->Unit(benchmark::kMicrosecond);

// As many 32-pixel tiles from the same atlas as the engine drew, plus the hero, into a
// 640×360 target shown at twice its size.
void BM_RenderSameTilesWithBareSdl(benchmark::State& state) {
    GameContent content;
    // The count may open a GameContent of its own inside this one; that one restores the folder it
    // found, so the image paths below still resolve.
    const std::size_t drawn = Floor1DrawCount();
    if (drawn == 0) {
        state.SkipWithError("the engine drew nothing of Floor1: nothing to compare with");
        return;
    }
    // SDL picks its video driver when the subsystem starts, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    SDL_Texture* view = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, 640, 360);
    SDL_SetTextureBlendMode(view, SDL_BLENDMODE_NONE);
    SDL_Texture* tiles = IMG_LoadTexture(ren, ContentPaths::AssetFile("Tiles/tower.png").c_str());
    SDL_Texture* hero = IMG_LoadTexture(ren, ContentPaths::AssetFile("Sprites/hero.png").c_str());
    // A window or renderer that could not be made ends here too, as SDL makes no texture without a
    // renderer.
    if (!tiles || !hero || !view) {
        state.SkipWithError("couldn't load the floor's images or make the view");
        return;
    }
    // This gives 21 columns and 12 rows. With the shift of -10 below, 20 columns would end at 630,
    // short of the 640 view; 21 reach 662, and 12 rows reach 374 of 360.
    const int cols = 640 / 32 + 1, rows = 360 / 32 + 1;
    for (auto _ : state) {
        SDL_SetRenderTarget(ren, view);
        SDL_SetRenderDrawColor(ren, 15, 13, 25, 255);
        SDL_RenderClear(ren);
        // One less than the engine's count, leaving room for the hero: for 300 drawn, 299 tiles
        // and the hero.
        for (std::size_t i = 0; i + 1 < drawn; ++i) {
            // Tiles fill row by row, so number 21 starts the second row; after 21 * 12 = 252 they
            // begin again at the top left, over the earlier ones.
            int x = static_cast<int>(i) % cols, y = (static_cast<int>(i) / cols) % rows;
            SDL_Rect src{(static_cast<int>(i) % 6) * 32, 0, 32, 32};
            SDL_FRect dst{static_cast<float>(x * 32 - 10), static_cast<float>(y * 32 - 10), 32, 32};
            SDL_RenderCopyF(ren, tiles, &src, &dst);
        }
        SDL_Rect src{0, 0, 32, 56};
        SDL_FRect dst{300, 150, 32, 56};
        SDL_RenderCopyExF(ren, hero, &src, &dst, 0, nullptr, SDL_FLIP_NONE);
        // Drawing must go back to the window before the view can be copied to it; with no
        // rectangles given, the copy stretches 640×360 over 1280×720.
        SDL_SetRenderTarget(ren, nullptr);
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
        SDL_RenderClear(ren);
        SDL_RenderCopy(ren, view, nullptr, nullptr);
        SDL_RenderPresent(ren);
    }
    state.counters["drawn"] = static_cast<double>(drawn);
    // Textures go before their renderer, because destroying the renderer frees those it still has.
    SDL_DestroyTexture(tiles);
    SDL_DestroyTexture(hero);
    SDL_DestroyTexture(view);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
}
BENCHMARK(BM_RenderSameTilesWithBareSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
