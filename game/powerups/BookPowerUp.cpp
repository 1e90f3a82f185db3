#include "game/powerups/BookPowerUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/audio/AudioManager.h"

namespace game {

void BookPowerUp::Describe(engine::ClassBuilder<BookPowerUp>& b) {
    DescribeBase(b);
    b.Field("book", &BookPowerUp::book);
}

// The pivot moves in the world, not with the hand that holds this power-up. It goes up the
// tower with the hero like the hand does; this power-up removes it when it goes itself.
void BookPowerUp::Awake() {
    BookController* b = book.Get();
    engine::Transform* pivot = b ? b->transform()->parent() : nullptr;
    if (!pivot || pivot == transform()) return;
    pivot->SetParent(nullptr, true);
    world().DontDestroyOnLoad(pivot->gameObject());
}

void BookPowerUp::OnDestroy() {
    BookController* b = book.Get();
    if (!b) return;
    engine::Transform* pivot = b->transform()->parent();
    engine::GameObject* carrier = pivot ? pivot->gameObject() : b->gameObject();
    // A book spent on its last use, or replaced by a new pick-up, still ends its flight.
    if (b->GetFinishTask()) {
        engine::Destroy(carrier);
    } else {
        b->destroyWhenFinished = true;
    }
}

bool BookPowerUp::CanAttack() {
    BookController* b = book.Get();
    return b && b->GetFinishTask();
}

void BookPowerUp::Attack(engine::Vector2 /*direction*/) {
    BookController* b = book.Get();
    if (!b || !b->GetFinishTask()) return;
    AudioManager* audio = AudioManager::instance();
    if (audio && !attackSfx.empty()) audio->PlaySfx(attackSfx);
    if (engine::Transform* pivot = b->transform()->parent()) pivot->gameObject()->SetActive(true);
    b->ResetBook();
}

}  // namespace game
