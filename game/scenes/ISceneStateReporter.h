#pragma once

namespace game {

// Told by the scene loader when a load starts and when the new scene is in place.
class ISceneStateReporter {
public:
    virtual ~ISceneStateReporter() = default;
    virtual void OnLoadSceneStart() = 0;
    virtual void OnNewSceneLoaded() = 0;
};

}  // namespace game
