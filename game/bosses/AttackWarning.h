#pragma once
// What a boss shows before an attack can hurt: its sprite pulses towards a tint and a sound
// plays, from the wind-up until the blow leaves (or the warning's time runs out). The count of
// warnings given lets a watcher (a test's player, say) tell each new one from the last.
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

    engine::Ref<engine::SpriteRenderer> sprite;  // found below it when not set
    engine::Color tint{1, 0.3f, 0.25f, 1};         // multiplies the sprite's colour at the pulse's peak
    float pulsesPerSecond = 5;
    engine::AudioClipRef warningSfx;

    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }

    // Starts a warning that lasts at most `seconds`; during one, it only makes it last longer.
    void Warn(float seconds);
    // Ends the warning now: the blow has left, or the attack was cut short.
    void Stop();
    bool IsWarning() const { return remaining_ > 0; }
    int warningsGiven() const { return warningsGiven_; }

private:
    void Show(float amount);
    float remaining_ = 0;
    float shown_ = 0;  // seconds since the warning began
    int warningsGiven_ = 0;
    engine::Color base_ = engine::Color::white();
};

}  // namespace game
