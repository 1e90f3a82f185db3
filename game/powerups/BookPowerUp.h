#pragma once
// The book sub-weapon: each use throws the spinning book round the hero, and only once the
// last throw is over.
#include "engine/core/Ref.h"
#include "game/bosses/wizard/BookController.h"
#include "game/powerups/PowerUpGameObject.h"

namespace game {

class BookPowerUp : public PowerUpGameObject {
public:
    static void Describe(engine::ClassBuilder<BookPowerUp>& b);

    engine::Ref<BookController> book;

    void Awake() override;
    void OnDestroy() override;

    void Attack(engine::Vector2 direction) override;
    bool CanAttack() override;
};

}  // namespace game
