// A drawn frame of Floor2's first hall (its enemies, torch flames and the HUD) at 1280×720 with
// the software renderer, beside a bare SDL loop that draws the same picture the plain way:
// each tile, sprite and HUD piece a copy of its own, replayed from what the engine drew with
// batching off, into a 640×360 view shown at twice its size. Both draw straight into the
// hidden window in its own pixel order, so the two differ only in how the picture is drawn.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "GameContent.h"
#include "engine/audio/Audio.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer2D.h"
#include "engine/storage/DataFolder.h"
#include "game/GameTypes.h"
#include "game/scenes/SceneHelper.h"

using namespace engine;

namespace {

// Floor2 as the game reaches it, through the scene loader (so with the HUD), then the hero
// put in the middle of the first hall, where its four enemies and three torches are in view.
struct Floor2Hall {
    bench_support::GameContent content;
    std::filesystem::path data;
    std::unique_ptr<World> world;
    SceneFiles scenes;
    Renderer2D* renderer = nullptr;
    std::string error;

    Floor2Hall() {
        game::RegisterGameTypes(TypeRegistry::Global());
        Audio::SetBackend(nullptr);
        LogCapture quiet;
        Log::SetEchoToStderr(false);
        data = std::filesystem::temp_directory_path() / ("nightspire-renderbench-" + std::to_string(::getpid()));
        DataFolder::SetRoot(data.string());
        world = std::make_unique<World>();
        world->SetSceneSource(&scenes);
        RenderList::Of(*world);
        renderer = &world->AddModule<Renderer2D>(
            RenderSettings{.width = 1280, .height = 720, .headless = true, .drawEveryFrame = false});
        renderer->window().KeepImages();  // the bare loop makes its textures of the same pictures
        if (game::SceneHelper* helper = game::SceneHelper::instance()) helper->LoadScene(game::SceneId::Floor2);
        for (int i = 0; i < 900 && world->activeScene()->name() != "Floor2"; ++i) world->Frame();
        world->StepFrames(420);  // the arrival: the hero steps out and gets its control
        if (GameObject* hero = world->Find("Hero")) hero->transform()->SetPosition({27, 13, 0});
        world->StepFrames(90);  // the camera follows, the enemies wake, the flames burn
        Log::SetEchoToStderr(true);
        if (!renderer->ok() || world->activeScene()->name() != "Floor2" || !Camera::main())
            error = "Floor2 did not load from " + bench_support::gameContentRoot + ": nothing to measure";
    }
    ~Floor2Hall() {
        world.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
};

void BM_DrawFloor2Frame(benchmark::State& state) {
    Floor2Hall hall;
    if (!hall.error.empty()) {
        state.SkipWithError(hall.error.c_str());
        return;
    }
    Renderer2D& r = *hall.renderer;
    r.SetBatching(state.range(0) != 0);
    for (auto _ : state) r.DrawAndPresent();  // what the frame loop's Render does
    state.counters["drawn"] = static_cast<double>(r.drawnLastFrame());
    state.counters["calls"] = static_cast<double>(r.drawCallsLastFrame());
    state.counters["sprites"] = static_cast<double>(RenderList::Of(*hall.world).sprites().size());
}
BENCHMARK(BM_DrawFloor2Frame)->ArgName("batched")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0);

Uint8 Byte(float v) { return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The same frame, drawn by SDL alone from the engine's unbatched draws.
void BM_DrawFloor2FrameWithBareSdl(benchmark::State& state) {
    std::vector<DrawCall> calls;
    std::vector<const Image*> pictures;
    Color background;
    Floor2Hall hall;
    if (!hall.error.empty()) {
        state.SkipWithError(hall.error.c_str());
        return;
    }
    hall.renderer->SetBatching(false);
    hall.renderer->window().StartTrace();
    hall.renderer->DrawAndPresent();
    calls = hall.renderer->window().StopTrace();
    background = Camera::main()->backgroundColor;

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    SDL_Texture* view = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 640, 360);
    SDL_SetTextureBlendMode(view, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Texture*> textures;
    bool missing = !view;
    for (DrawCall& c : calls) {
        if (c.texture < 0) continue;
        if (static_cast<std::size_t>(c.texture) >= textures.size()) textures.resize(static_cast<std::size_t>(c.texture) + 1);
        SDL_Texture*& t = textures[static_cast<std::size_t>(c.texture)];
        if (t) continue;
        const Image* image = hall.renderer->window().TracedImage(c.texture);
        if (!image) {
            missing = true;
            continue;
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image->bytes().data()),
                                                            image->width(), image->height(), 32, image->width() * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        t = SDL_CreateTextureFromSurface(ren, argb);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    }
    if (missing || calls.empty()) {
        state.SkipWithError("a texture of the frame has no picture to replay");
    } else {
        for (auto _ : state) {
            SDL_SetRenderTarget(ren, view);
            SDL_SetRenderDrawColor(ren, Byte(background.r), Byte(background.g), Byte(background.b), 255);
            SDL_RenderClear(ren);
            for (const DrawCall& c : calls) {
                SDL_Texture* t = c.texture >= 0 ? textures[static_cast<std::size_t>(c.texture)] : nullptr;
                if (!c.vertices.empty()) {
                    if (t) SDL_SetTextureColorMod(t, 255, 255, 255), SDL_SetTextureAlphaMod(t, 255);
                    SDL_RenderGeometry(ren, t, reinterpret_cast<const SDL_Vertex*>(c.vertices.data()),
                                       static_cast<int>(c.vertices.size()), c.indices.data(),
                                       static_cast<int>(c.indices.size()));
                    continue;
                }
                SDL_SetTextureColorMod(t, Byte(c.tint.r), Byte(c.tint.g), Byte(c.tint.b));
                SDL_SetTextureAlphaMod(t, Byte(c.tint.a));
                SDL_Rect src{c.source.x, c.source.y, c.source.w, c.source.h};
                SDL_FRect dst{c.target.x, c.target.y, c.target.w, c.target.h};
                SDL_FPoint center{c.center.x, c.center.y};
                if (c.angle == 0 && !c.flipX)
                    SDL_RenderCopyF(ren, t, &src, &dst);
                else
                    SDL_RenderCopyExF(ren, t, &src, &dst, c.angle, &center, c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            }
            SDL_SetRenderTarget(ren, nullptr);
            SDL_RenderCopy(ren, view, nullptr, nullptr);
            SDL_RenderPresent(ren);
        }
        state.counters["calls"] = static_cast<double>(calls.size());
    }
    for (SDL_Texture* t : textures)
        if (t) SDL_DestroyTexture(t);
    if (view) SDL_DestroyTexture(view);
    if (ren) SDL_DestroyRenderer(ren);
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_DrawFloor2FrameWithBareSdl)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
