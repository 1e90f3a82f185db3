#pragma once
// What the game manager drives on the hero and on the screens. The hero and the screens
// implement these; the manager finds them live each time and skips what is not there.
#include "engine/content/Assets.h"

namespace game {

class IControllableHero {
public:
    virtual ~IControllableHero() = default;
    // false: the hero stops and shows its idle animation.
    virtual void SetIsControlable(bool controllable) = 0;
};

class IGameHud {
public:
    virtual ~IGameHud() = default;
    virtual void UpdateHealth(int health) = 0;
    // An empty sprite hides the icon.
    virtual void UpdatePowerUpIcon(const engine::SpriteRef& icon) = 0;
    virtual void UpdatePowerUpAmount(int amount) = 0;
};

class IGameOverScreen {
public:
    virtual ~IGameOverScreen() = default;
    virtual void ShowScreen() = 0;
};

}  // namespace game
