#pragma once

namespace game {

// The floor's level manager as the minimal loader sees it: puts the hero at the level's start.
class ILevelStart {
public:
    virtual ~ILevelStart() = default;
    virtual void OnLoadNewScene() = 0;
};

}  // namespace game
