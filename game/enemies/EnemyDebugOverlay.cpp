/*
 * Draws a debugging picture of the enemies it finds and renews it each frame. LateUpdate reads the
 * toggle, clears the earlier drawing and hands each enemy to DrawEnemy, which reads its state name
 * and probes without changing them. Install makes or reuses the one overlay, and Awake binds the
 * button that LateUpdate polls.
 */
#include "game/enemies/EnemyDebugOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DebugDraw.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/player/LayerChecker.h"

namespace game {

using engine::Color;
using engine::DebugDraw;
using engine::Vector2;

namespace {
constexpr Color Touching{0.2f, 1, 0.3f, 1};
constexpr Color Probe{1, 0.55f, 0.1f, 1};
constexpr Color Vision{1, 0.9f, 0.2f, 0.8f};
constexpr Color Attack{1, 0.25f, 0.25f, 0.9f};
constexpr Color Label{1, 1, 1, 1};
constexpr int CircleSegments = 16;
constexpr float LabelHeight = 1.2f;  // above the enemy's feet, at the least
constexpr float LabelGap = 0.3f;     // between the top of its body and the name

void Box(Vector2 c, Vector2 size, Color color) {
    Vector2 h = size * 0.5f;
    // Corners run counter-clockwise from the lower left, so (i + 1) % 4 joins the fourth back to
    // the first. A size of (2, 1) around (0, 0) gives x from -1 to 1 and y from -0.5 to 0.5.
    Vector2 p[4] = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    for (int i = 0; i < 4; ++i) DebugDraw::Line(p[i], p[(i + 1) % 4], color);
}

void DrawProbe(LayerChecker* probe, Color idle) {
    if (!probe) return;
    const Color color = probe->isTouchingField ? Touching : idle;
    const Vector2 at = probe->Origin();
    switch (probe->layerCheckerType) {
        case LayerCheckerType::Ray: {
            const float r = probe->EffectiveAngle() * engine::Mathf::Deg2Rad;
            DebugDraw::Line(at, at + Vector2{std::cos(r), std::sin(r)} * probe->distance, color);
            break;
        }
        case LayerCheckerType::Circle:
            // Each chord spans 22.5 degrees; the last one, i = 15, ends at 2 * PI, where the first
            // began, so the ring closes.
            for (int i = 0; i < CircleSegments; ++i) {
                const float a0 = 2 * engine::Mathf::PI * i / CircleSegments;
                const float a1 = 2 * engine::Mathf::PI * (i + 1) / CircleSegments;
                DebugDraw::Line(at + Vector2{std::cos(a0), std::sin(a0)} * probe->distance,
                                at + Vector2{std::cos(a1), std::sin(a1)} * probe->distance, color);
            }
            break;
        case LayerCheckerType::Square: Box(at, probe->size, color); break;
    }
}
}  // namespace

void EnemyDebugOverlay::Awake() {
    engine::Input& input = engine::Input::Of(world());
    // try_emplace leaves an existing binding of this name as it is, so a configured key wins over
    // the default.
    input.bindings().buttons.try_emplace(ToggleButton, std::vector<std::string>{ToggleKey});
}

void EnemyDebugOverlay::OnDestroy() { DebugDraw::Clear(); }

EnemyDebugOverlay* EnemyDebugOverlay::Install(engine::World& world, bool shown) {
    EnemyDebugOverlay* overlay = world.FindObjectOfType<EnemyDebugOverlay>(true);
    if (!overlay) {
        engine::GameObject* go = world.CreateGameObject("EnemyDebugOverlay");
        world.DontDestroyOnLoad(go);
        overlay = go->AddComponent<EnemyDebugOverlay>();
    }
    overlay->shown = shown;
    return overlay;
}

void EnemyDebugOverlay::DrawEnemy(EnemyGameObject& e) {
    const Vector2 at = e.transform()->position();
    // Over the body, tall or short, so the name never sits on the enemy's head.
    float top = at.y + LabelHeight;
    // With the enemy at y 0, a body centred at 1 and 2 high lifts the label to 1 + 1 + 0.3 = 2.3;
    // one centred at 0.3 and 0.6 high gives 0.9, so the minimum of 1.2 holds.
    if (const engine::Collider2D* body = e.collider2D.Get(); body && body->boundsSize().y > 0)
        top = std::max(top, body->boundsCenter().y + body->boundsSize().y * 0.5f + LabelGap);
    DebugDraw::Label({at.x, top}, e.currentStateName.empty() ? "-" : std::string(e.currentStateName), Label);
    DrawProbe(e.playerVisionChecker.Get(), Vision);
    DrawProbe(e.attackRangeChecker.Get(), Attack);
    for (const auto* probe : {&e.groundCheckerA, &e.groundCheckerB, &e.footCheckerA, &e.footCheckerB, &e.wallCheckerA,
                              &e.wallCheckerB, &e.blockCheckerA, &e.blockCheckerB, &e.ladderCheckerUp,
                              &e.ladderCheckerDown})
        DrawProbe(probe->Get(), Probe);
}

void EnemyDebugOverlay::LateUpdate() {
    // The button is read before the early return, so it can also switch a hidden overlay on.
    // Clearing comes before that return too, or the last picture would stay after hiding.
    if (engine::Input::Of(world()).GetButtonDown(ToggleButton)) shown = !shown;
    DebugDraw::Clear();
    if (!shown) return;
    for (EnemyGameObject* e : world().ObjectsOfType<EnemyGameObject>()) DrawEnemy(*e);
}

}  // namespace game
