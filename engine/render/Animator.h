#pragma once
// Plays named states of keyframe clips at a settable speed (0 pauses), showing each frame's
// sprite on the object's sprite renderer and firing the clip's events at their frames.
// States come from an animation file:
//   { "states": { "Walk": { "loop": true,
//       "frames": [ { "sprite": "Sprites/hero.png#walk_0", "duration": 0.12 }, ... ],
//       "events": [ { "frame": 1, "name": "Attack" }, { "frame": 2, "name": "ChangeLocalPosition", "string": "0.5,0" } ] } } }
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimationEvent {
    std::string name;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// Components on the animator's object that receive its clips' events.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

struct AnimationClip {
    struct Frame {
        InternedString sprite;  // interned at load: showing a frame copies a pointer
        float duration = 0.1f;
    };
    struct Event {
        int frame = 0;
        AnimationEvent event;
    };
    std::string name;
    bool loop = true;
    std::vector<Frame> frames;
    std::vector<Event> events;
};

struct AnimationSet {
    std::map<std::string, AnimationClip> states;
    // The set in the file, read once; null (errors logged) when it is missing or broken.
    static std::shared_ptr<const AnimationSet> Load(const std::string& assetPath);
    static void ClearCache();  // for tests that write their own content
};

class Animator : public Component {
public:
    static void Describe(ClassBuilder<Animator>& b) {
        b.Field("controller", &Animator::controller)
            .Field("entryState", &Animator::entryState)
            .Field("speed", &Animator::speed);
    }
    AnimationClipRef controller;
    std::string entryState = "Idle";
    float speed = 1;

    void Awake() override;
    void LateUpdate() override;

    // Starts the state from its first frame (the same state too).
    void Play(const std::string& state);
    const std::string& currentState() const { return currentState_; }
    int playCount() const { return plays_; }
    int currentFrame() const { return frame_; }
    bool HasState(const std::string& state) const;
    // Seconds of game time until the playing clip next comes to a frame carrying the named
    // event (a looping clip coming round again counts); negative when it never will, as for a
    // clip that holds its last frame or a paused animator.
    float SecondsToEvent(std::string_view name) const;

private:
    void ShowFrame();
    void FireEvents(int frame);

    std::shared_ptr<const AnimationSet> set_;
    const AnimationClip* clip_ = nullptr;
    std::string currentState_;
    int frame_ = 0;
    float timeInFrame_ = 0;
    int plays_ = 0;
};

}  // namespace engine
