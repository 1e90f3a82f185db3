/*
 * Sends a book outward along its local x axis while its parent, the pivot, is kept on the hero.
 * Update moves it until it passes maxRadius; DissapearBook then blinks it, sets finishTask and
 * destroys or switches off the pivot. To run the course again, a book needs ResetBook, which
 * clears the flag that halts Update.
 */
#include "game/bosses/wizard/BookController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/player/PlayerController.h"

namespace game {

void BookController::Describe(engine::ClassBuilder<BookController>& b) {
    b.Field("damageFeedbackEffect", &BookController::damageFeedbackEffect)
        .Field("maxRadius", &BookController::maxRadius)
        .Field("speed", &BookController::speed)
        .Field("finishTask", &BookController::finishTask)
        .Field("localPos", &BookController::localPos)
        .Field("reachedMaxRadius", &BookController::reachedMaxRadius)
        .Field("pivotOffset", &BookController::pivotOffset);
}

void BookController::ResetBook() {
    transform()->SetLocalPosition({});
    localPos = {};
    reachedMaxRadius = false;
    finishTask = false;
}

void BookController::Update() {
    engine::Transform* pivot = transform()->parent();
    // Without a hero the pivot stays where it was and the book still runs its whole course.
    if (PlayerController* hero = PlayerController::instance(); hero && pivot)
        pivot->SetPosition(hero->transform()->position() + pivotOffset);
    // Placed after the pivot's move, so a blinking book still goes along with the hero.
    if (reachedMaxRadius) return;
    const float turn = pivot ? pivot->eulerAngles().z : 0.0f;
    transform()->SetLocalEulerAngles({0, 0, turn});
    localPos.x += speed * engine::Time::deltaTime();
    transform()->SetLocalPosition(localPos);
    // At speed 4 and radius 6 this takes about 1.5 seconds. The flag set here keeps the routine
    // from being started twice.
    if (localPos.x > maxRadius) {
        reachedMaxRadius = true;
        StartRoutine(DissapearBook());
    }
}

engine::Routine BookController::DissapearBook() {
    if (DamageFeedbackEffect* blink = damageFeedbackEffect.Get()) blink->PlayBlinkDamageEffect();
    co_await engine::WaitForSeconds(BlinkSeconds);
    // Looked up again because the effect may have gone during the wait.
    if (DamageFeedbackEffect* blink = damageFeedbackEffect.Get()) blink->StopBlinkDamageEffect();
    // Set while the book is still there and active, ahead of both ways out below.
    finishTask = true;
    engine::Transform* pivot = transform()->parent();
    // A book without a parent is its own carrier.
    engine::GameObject* carrier = pivot ? pivot->gameObject() : gameObject();
    if (destroyWhenFinished) {
        engine::Destroy(carrier);
        co_return;
    }
    // Last: switching the pivot off stops this routine.
    carrier->SetActive(false);
}

}  // namespace game
