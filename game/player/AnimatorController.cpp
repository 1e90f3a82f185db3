/*
 * Turns animation ids and clip names into plays on the object's animator, and sends the events of
 * the clips on to the actor or to the object's local position. Playback goes through GetAnimator,
 * so without an animator nothing is played. The actor is reached through animatorController, which
 * Initialize sets; while it is empty its events are dropped.
 */
#include "game/player/AnimatorController.h"

#include <charconv>

#include "engine/core/GameObject.h"

namespace game {

void AnimatorController::Awake() { animator = GetComponent<engine::Animator>(); }

engine::Animator* AnimatorController::GetAnimator() {
    if (!animator) animator = GetComponent<engine::Animator>();  // fetched again when found missing
    return animator.Get();
}

void AnimatorController::PlayAnimation(AnimationId animationId) {
    if (animationId == currentAnimation) return;
    if (engine::Animator* a = GetAnimator()) a->Play(std::string(engine::EnumName(animationId)));
    // Remembered whether or not an animator was there to play it.
    currentAnimation = animationId;
}

void AnimatorController::PlayAnimation(const std::string& clipName) {
    if (clipName.empty()) return;
    if (engine::Animator* a = GetAnimator()) a->Play(clipName);
}

void AnimatorController::PauseAnimation() {
    if (engine::Animator* a = GetAnimator()) a->speed = 0;
}

void AnimatorController::UnpauseAnimation() {
    if (engine::Animator* a = GetAnimator()) a->speed = 1;
}

void AnimatorController::UsePowerUp() {
    if (IAnimatorController* r = animatorController.Get()) r->OnUsePowerUp();
}

void AnimatorController::Attack() {
    if (IAnimatorController* r = animatorController.Get()) r->OnAnimationAttack();
}

void AnimatorController::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.name == "UsePowerUp") UsePowerUp();
    else if (e.name == "Attack") Attack();
    else if (e.name == "ChangeLocalPosition") ChangeLocalPosition(e.stringParameter);
    else if (e.name == "ChangeLocalPositionX") ChangeLocalPositionX(e.floatParameter);
    else if (e.name == "ChangeLocalPositionY") ChangeLocalPositionY(e.floatParameter);
}

namespace {
bool ParseNumber(std::string_view text, float& out) {
    // from_chars accepts a leading minus but no plus, so one plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);  // never the locale's
    // The whole text must be used up: "1.5" passes, "1.5x" does not.
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

void AnimatorController::ChangeLocalPosition(const std::string& position) {
    auto comma = position.find(',');
    if (comma == std::string::npos) return;
    float x = 0, y = 0;
    std::string_view all(position);
    // Both halves are read before anything moves: "0.5,-1" gives x 0.5 and y -1, while "0.5, -1"
    // fails on its space and leaves the position alone.
    if (!ParseNumber(all.substr(0, comma), x) || !ParseNumber(all.substr(comma + 1), y)) return;
    transform()->SetLocalPosition({x, y, 0});
}

void AnimatorController::ChangeLocalPositionX(float x) {
    transform()->SetLocalPosition({x, transform()->localPosition().y, 0});
}

void AnimatorController::ChangeLocalPositionY(float y) {
    transform()->SetLocalPosition({transform()->localPosition().x, y, 0});
}

}  // namespace game
