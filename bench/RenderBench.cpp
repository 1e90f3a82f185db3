// Drawing the first floor at 1280×720 with the software renderer, beside the same tiles and
// sprites drawn with bare SDL calls.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer2D.h"
#include "game/GameTypes.h"

using namespace engine;

namespace {

std::size_t g_drawn = 180;  // what the engine drew in a frame, measured by the first benchmark

void BM_RenderFloor1(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    game::RegisterGameTypes(TypeRegistry::Global());
    World world;
    SceneFiles scenes;
    world.SetSceneSource(&scenes);
    auto& r = world.AddModule<Renderer2D>(RenderSettings{.width = 1280, .height = 720, .headless = true});
    world.LoadSceneAsync("Floor1");
    for (int i = 0; i < 30; ++i) world.Frame();
    for (auto _ : state) r.Render();
    g_drawn = r.drawnLastFrame();
    state.counters["drawn"] = static_cast<double>(g_drawn);
}
BENCHMARK(BM_RenderFloor1)->Unit(benchmark::kMicrosecond);

// As many 32-pixel tiles from the same atlas as the engine drew, scaled as the camera scales
// them, plus the hero.
void BM_RenderSameTilesWithBareSdl(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    SDL_Texture* tiles = IMG_LoadTexture(ren, ContentPaths::AssetFile("Tiles/tower.png").c_str());
    SDL_Texture* hero = IMG_LoadTexture(ren, ContentPaths::AssetFile("Sprites/hero.png").c_str());
    const float ppu = 720.0f / 11.0f;  // the floor's camera shows 11 units of height
    const int cols = static_cast<int>(1280 / ppu) + 2, rows = static_cast<int>(720 / ppu) + 2;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(ren, 15, 13, 25, 255);
        SDL_RenderClear(ren);
        for (std::size_t i = 0; i + 1 < g_drawn; ++i) {
            int x = static_cast<int>(i) % cols, y = (static_cast<int>(i) / cols) % rows;
            SDL_Rect src{(static_cast<int>(i) % 6) * 32, 0, 32, 32};
            SDL_FRect dst{x * ppu - 10, y * ppu - 10, ppu + 0.5f, ppu + 0.5f};
            SDL_RenderCopyF(ren, tiles, &src, &dst);
        }
        SDL_Rect src{0, 0, 32, 56};
        SDL_FRect dst{600, 300, 32 / 32.0f * ppu, 56 / 32.0f * ppu};
        SDL_RenderCopyExF(ren, hero, &src, &dst, 0, nullptr, SDL_FLIP_NONE);
        SDL_RenderPresent(ren);
    }
    SDL_DestroyTexture(tiles);
    SDL_DestroyTexture(hero);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
}
BENCHMARK(BM_RenderSameTilesWithBareSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
