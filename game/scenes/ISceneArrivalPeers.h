#pragma once
// What the scene loader drives besides the hero's own operations: the hero's rebirth on a
// reload, the in-game screen's floor title and camera. The hero and the HUD implement these;
// the loader skips what is not there.
#include <string>

namespace game {

class IRestartableHero {
public:
    virtual ~IRestartableHero() = default;
    virtual void RestartGameObject() = 0;
};

class ILevelTextScreen {
public:
    virtual ~ILevelTextScreen() = default;
    virtual void ShowLevelText(const std::string& text) = 0;
    virtual void UpdateMainCamera() = 0;
};

}  // namespace game
