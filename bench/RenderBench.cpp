// A drawn frame of Floor2's first hall (its enemies, torch flames and the HUD) at 1280×720 with
// the software renderer, beside a bare SDL loop that draws the same picture the plain way:
// each tile, sprite and HUD piece a copy of its own, replayed from what the engine drew with
// batching off, into a 640×360 view shown at twice its size. Both draw straight into the
// hidden window in its own pixel order, so the two differ only in how the picture is drawn.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
// put in the first hall, where three of its enemies (a skeleton, a zombie, a bat), two torches,
// an urn and a heart are in view.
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
        if (GameObject* hero = world->Find("Hero")) hero->transform()->SetPosition({31, -12, 0});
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

Uint8 Byte(float v) { return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The frame drawn by SDL alone, from the engine's draws with batching off: its own hidden
// window and renderer, textures made of the same pictures, one call per tile and sprite.
class BareSdlFrame {
public:
    BareSdlFrame(Window& engineWindow, std::vector<DrawCall> calls, Color background)
        : calls_(std::move(calls)), background_(background) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        win_ = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        ren_ = win_ ? SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE) : nullptr;
        view_ = ren_ ? SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 640, 360) : nullptr;
        if (!view_ || calls_.empty()) return;
        SDL_SetTextureBlendMode(view_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_BLEND);
        for (const DrawCall& c : calls_) {
            if (c.texture < 0) continue;
            if (static_cast<std::size_t>(c.texture) >= textures_.size()) textures_.resize(static_cast<std::size_t>(c.texture) + 1);
            SDL_Texture*& t = textures_[static_cast<std::size_t>(c.texture)];
            if (t) continue;
            const Image* image = engineWindow.TracedImage(c.texture);
            if (!image) return;
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image->bytes().data()),
                                                                image->width(), image->height(), 32, image->width() * 4,
                                                                SDL_PIXELFORMAT_RGBA32);
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            t = SDL_CreateTextureFromSurface(ren_, argb);
            SDL_FreeSurface(argb);
            SDL_FreeSurface(s);
            if (!t) return;
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        }
        ok_ = true;
    }
    ~BareSdlFrame() {
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
        if (view_) SDL_DestroyTexture(view_);
        if (ren_) SDL_DestroyRenderer(ren_);
        if (win_) SDL_DestroyWindow(win_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return ok_; }
    std::size_t calls() const { return calls_.size(); }

    void Draw() {
        SDL_SetRenderTarget(ren_, view_);
        SDL_SetRenderDrawColor(ren_, Byte(background_.r), Byte(background_.g), Byte(background_.b), 255);
        SDL_RenderClear(ren_);
        for (const DrawCall& c : calls_) {
            SDL_Texture* t = c.texture >= 0 ? textures_[static_cast<std::size_t>(c.texture)] : nullptr;
            if (!c.vertices.empty()) {  // a particle system's quads
                if (t) SDL_SetTextureColorMod(t, 255, 255, 255), SDL_SetTextureAlphaMod(t, 255);
                SDL_RenderGeometry(ren_, t, reinterpret_cast<const SDL_Vertex*>(c.vertices.data()),
                                   static_cast<int>(c.vertices.size()), c.indices.data(), static_cast<int>(c.indices.size()));
                continue;
            }
            SDL_SetTextureColorMod(t, Byte(c.tint.r), Byte(c.tint.g), Byte(c.tint.b));
            SDL_SetTextureAlphaMod(t, Byte(c.tint.a));
            SDL_Rect src{c.source.x, c.source.y, c.source.w, c.source.h};
            SDL_FRect dst{c.target.x, c.target.y, c.target.w, c.target.h};
            SDL_FPoint center{c.center.x, c.center.y};
            if (c.angle == 0 && !c.flipX)
                SDL_RenderCopyF(ren_, t, &src, &dst);
            else
                SDL_RenderCopyExF(ren_, t, &src, &dst, c.angle, &center, c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        SDL_SetRenderTarget(ren_, nullptr);
        SDL_RenderCopy(ren_, view_, nullptr, nullptr);
        SDL_RenderPresent(ren_);
    }

private:
    std::vector<DrawCall> calls_;
    Color background_;
    SDL_Window* win_ = nullptr;
    SDL_Renderer* ren_ = nullptr;
    SDL_Texture* view_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    bool ok_ = false;
};

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct Times {
    std::vector<double> ms;
    double Mean() const {
        double sum = 0;
        for (double v : ms) sum += v;
        return ms.empty() ? 0 : sum / static_cast<double>(ms.size());
    }
    double Quantile(double q) {
        if (ms.empty()) return 0;
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
    }
};

// The three side by side, frame by frame in turn, so a machine that slows down slows all
// three alike: the engine's frame as the game draws it, the engine with batching off, and the
// bare loop. The benchmark's own time is the three together; the counters are each one's.
void BM_DrawFloor2Frame(benchmark::State& state) {
    Floor2Hall hall;
    if (!hall.error.empty()) {
        state.SkipWithError(hall.error.c_str());
        return;
    }
    Renderer2D& r = *hall.renderer;
    // The picture measured, to look at: NIGHTSPIRE_BENCH_FRAME=frame.png.
    if (const char* file = std::getenv("NIGHTSPIRE_BENCH_FRAME")) r.SaveScreenshot(file);
    r.SetBatching(false);
    r.window().StartTrace();
    r.DrawAndPresent();
    BareSdlFrame bare(r.window(), r.window().StopTrace(), Camera::main()->backgroundColor);
    if (!bare.ok()) {
        state.SkipWithError("a texture of the frame has no picture to replay");
        return;
    }
    std::size_t batchedCalls = 0, plainCalls = 0, drawn = 0;
    Times batched, plain, sdl;
    r.SetBatching(true);
    r.DrawAndPresent();  // the squares of tiles in view get their textures
    for (auto _ : state) {
        auto t0 = Clock::now();
        r.SetBatching(true);
        r.DrawAndPresent();  // what the frame loop's Render does: draw, then present once
        auto t1 = Clock::now();
        batchedCalls = r.drawCallsLastFrame();
        drawn = r.drawnLastFrame();
        r.SetBatching(false);
        r.DrawAndPresent();
        auto t2 = Clock::now();
        plainCalls = r.drawCallsLastFrame();
        bare.Draw();
        auto t3 = Clock::now();
        batched.ms.push_back(Ms(t0, t1));
        plain.ms.push_back(Ms(t1, t2));
        sdl.ms.push_back(Ms(t2, t3));
    }
    state.counters["engine_ms"] = batched.Mean();
    state.counters["engine_p99_ms"] = batched.Quantile(0.99);
    state.counters["unbatched_ms"] = plain.Mean();
    state.counters["bare_sdl_ms"] = sdl.Mean();
    state.counters["bare_sdl_p99_ms"] = sdl.Quantile(0.99);
    state.counters["engine/bare"] = batched.Mean() / sdl.Mean();
    state.counters["calls"] = static_cast<double>(batchedCalls);
    state.counters["unbatched_calls"] = static_cast<double>(plainCalls);
    state.counters["bare_calls"] = static_cast<double>(bare.calls());
    state.counters["drawn"] = static_cast<double>(drawn);
    state.counters["sprites"] = static_cast<double>(RenderList::Of(*hall.world).sprites().size());
}
BENCHMARK(BM_DrawFloor2Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
