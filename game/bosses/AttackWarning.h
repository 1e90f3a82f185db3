#pragma once
// Tells the player a boss's attack is on its way: the sprite glows in the warning colour,
// pulsing, from the moment the boss commits to the attack until it is out, and a sound may
// mark the start. A boss calls Warn itself, or names the clip event its attack comes on, and
// the glow starts that long before the event whenever its animator nears one.
// A hit's own flash shows over the glow: the glow only takes the flash material when no other
// colour is using it.
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class AttackWarning : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<AttackWarning>& b);

    // The least time a player is given between the first sign of an attack and its first chance
    // to hurt; the bosses' timings are built around it.
    static constexpr float LeadSeconds = 0.4f;

    engine::Color warningColor{1, 0.3f, 0.08f, 1};
    float maxAmount = 0.65f;  // the glow's strongest; it never falls below half of it
    float pulseSpeed = 22;    // radians per second
    engine::AudioClipRef warningSfx;  // played as each warning begins; may be empty
    // With an animator on this object: the clip event an attack comes out on, warned of
    // eventLeadSeconds ahead. Empty: only Warn starts a warning.
    std::string announcedEvent;
    float eventLeadSeconds = 0.45f;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Until StopWarning.
    void Warn();
    // For `seconds`, or longer if a warning already running lasts longer.
    void Warn(float seconds);
    void StopWarning();
    bool IsWarning() const { return warning_; }

private:
    void Begin();
    void ShowGlow(bool on);

    engine::Ref<engine::SpriteRenderer> renderer_;
    bool warning_ = false;
    bool openEnded_ = false;
    float until_ = 0;  // game time a timed warning ends
};

}  // namespace game
