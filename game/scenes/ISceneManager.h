#pragma once

namespace game {

// Told by the minimal loader when its scene is in place.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    virtual void OnSceneLoaded() = 0;
};

}  // namespace game
