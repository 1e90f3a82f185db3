/*
 * Loads animation files into shared, cached sets of clips and plays them on an object. Awake
 * fetches the set and starts the entry state; Play picks a clip and shows its first frame;
 * LateUpdate then spends the frame's time on the clip, showing the sprite and firing the events of
 * each frame it enters. The current clip is a plain pointer into the set, which the animator's
 * shared pointer keeps alive. Event receivers may call Play from inside their callback, and the
 * stepping code allows for that.
 */
#include "engine/render/Animator.h"

#include "engine/content/ContentBuild.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentReader.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
// A floor above zero: LateUpdate must use up some time with each frame it steps over, and a
// restarted clip must not count as already past its first frame.
constexpr float MinFrameSeconds = 0.001f;
constexpr double MaxFrameSeconds = 3600;

std::map<std::string, std::shared_ptr<const AnimationSet>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimationSet>> cache;
    return cache;
}
}  // namespace

// Animators already playing keep their sets through their own shared pointers; later loads read
// the files again.
void AnimationSet::ClearCache() { Cache().clear(); }

std::shared_ptr<const AnimationSet> AnimationSet::Load(const std::string& assetPath) {
    auto& cache = Cache();
    // A null entry counts as a hit, so a broken file is read and logged once until the cache is
    // cleared.
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::shared_ptr<AnimationSet> set;
    std::string error;
    std::optional<Json> j = ContentPaths::IsSafeRelative(assetPath)
                                ? ReadJsonFile(ContentPaths::AssetFile(assetPath), &error)
                                : std::nullopt;
    if (!j) {
        // A path refused by the check above never reaches the reader, so the error is still empty
        // and the general message stands in.
        Log::Error(error.empty() ? assetPath + ": not an animation file" : error);
    } else if (!j->is_object() || !j->contains("states") || !(*j)["states"].is_object()) {
        Log::Error(ContentErrorText(assetPath, "", "states", "expected { \"states\": { ... } }"));
    } else {
        // One broken state refuses the whole file: an animator half of whose states are
        // missing plays wrong in ways nobody would trace back to the file.
        std::vector<std::string> errors;
        set = std::make_shared<AnimationSet>();
        for (const auto& item : (*j)["states"].items()) {
            const std::string& name = item.key();
            ContentReader s(item.value(), assetPath, name, errors);
            AnimationClip clip;
            clip.name = name;
            clip.loop = s.Bool("loop", true);
            const Json* frames = s.List("frames");
            if (s.ok() && (!frames || frames->empty())) s.Fail("frames", "a state needs a list of frames");
            if (!s.ok()) break;
            for (std::size_t i = 0; i < frames->size() && s.ok(); ++i) {
                ContentReader f((*frames)[i], assetPath, name, errors, "frames[" + std::to_string(i) + "]");
                if (!f.isObject()) break;
                if (!f.Has("sprite")) f.Fail("sprite", "a frame needs a \"sprite\"");
                std::string sprite = f.Text("sprite");
                float duration = std::max(f.Float("duration", 0.1f, 0, MaxFrameSeconds), MinFrameSeconds);
                if (!f.ok()) break;
                clip.frames.push_back({sprite, duration});
            }
            if (!errors.empty()) break;
            if (const Json* events = s.List("events")) {
                for (std::size_t i = 0; i < events->size(); ++i) {
                    ContentReader e((*events)[i], assetPath, name, errors, "events[" + std::to_string(i) + "]");
                    if (!e.isObject()) break;
                    if (!e.Has("name") || !e.Has("frame")) e.Fail("", "an event needs a \"frame\" number and a \"name\"");
                    AnimationClip::Event ev;
                    // The range depends on the frames read above: a clip of 3 frames accepts 0 to
                    // 2. The list can't be empty here, so the upper limit is at least 0.
                    ev.frame = e.Int("frame", 0, 0, static_cast<int>(clip.frames.size()) - 1);
                    ev.event.name = e.Text("name");
                    ev.event.stringParameter = e.Text("string");
                    ev.event.floatParameter = e.Float("float", 0);
                    ev.event.intParameter = e.Int("int", 0);
                    if (!e.ok()) break;
                    clip.events.push_back(ev);
                }
            }
            if (!errors.empty()) break;
            set->states[name] = std::move(clip);
        }
        for (const std::string& e : errors) Log::Error(e);
        if (!errors.empty()) set.reset();
    }
    cache[assetPath] = set;
    return set;
}

// The set has to be in place before Play looks for the entry state in it.
void Animator::Awake() {
    if (!controller.empty()) set_ = AnimationSet::Load(controller.path);
    Play(entryState);
    plays_ = 0;  // the entry state is not a request
}

bool Animator::HasState(const std::string& state) const { return set_ && set_->states.count(state); }

// An unknown state is still recorded as the current one and counted, but leaves no clip, so
// nothing moves or fires. Events come last: a receiver that calls Play again finds this start
// complete, and nothing here overwrites its choice afterwards.
void Animator::Play(const std::string& state) {
    currentState_ = state;
    ++plays_;
    clip_ = nullptr;
    if (set_) {
        auto it = set_->states.find(state);
        if (it != set_->states.end()) clip_ = &it->second;
    }
    frame_ = 0;
    timeInFrame_ = 0;
    ShowFrame();
    FireEvents(0);
}

// Walks forward from the current frame, adding up durations, then divides by speed. With looping
// frames of 0.1, 0.2 and 0.3 s, 0.04 s into the first, an event on the third and speed 2, it gives
// (0.06 + 0.2) / 2 = 0.13 s. An event on the current frame has already fired, so it counts when
// the loop comes round to it.
float Animator::SecondsToEvent(std::string_view name) const {
    if (!clip_ || speed <= 0 || clip_->frames.empty()) return -1;
    auto fires = [&](int frame) {
        for (const auto& e : clip_->events)
            if (e.frame == frame && e.event.name == name) return true;
        return false;
    };
    const int count = static_cast<int>(clip_->frames.size());
    float ahead = clip_->frames[static_cast<std::size_t>(frame_)].duration - timeInFrame_;
    // Once round the clip is enough: every frame is reached within it.
    for (int step = 1, frame = frame_; step <= count; ++step) {
        if (frame == count - 1) {
            if (!clip_->loop) return -1;
            frame = 0;
        } else {
            ++frame;
        }
        if (fires(frame)) return ahead / speed;
        ahead += clip_->frames[static_cast<std::size_t>(frame)].duration;
    }
    return -1;
}

void Animator::ShowFrame() {
    if (!clip_ || clip_->frames.empty()) return;
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->sprite.path = clip_->frames[static_cast<std::size_t>(frame_)].sprite;
}

// If a receiver switches the state, the loop still finishes the events of the clip it began with.
void Animator::FireEvents(int frame) {
    if (!clip_) return;
    for (const auto& e : clip_->events) {
        if (e.frame != frame) continue;
        for (IAnimationEventReceiver* r : GetComponents<IAnimationEventReceiver>()) r->OnAnimationEvent(e.event);
    }
}

void Animator::LateUpdate() {
    if (!clip_ || speed <= 0 || clip_->frames.empty()) return;
    timeInFrame_ += Time::deltaTime() * speed;
    // Time left over after 64 frames stays in timeInFrame_ and is worked off in later updates.
    int guard = 0;  // a long stall advances a bounded number of frames
    while (timeInFrame_ >= clip_->frames[static_cast<std::size_t>(frame_)].duration && guard++ < 64) {
        // Subtracts rather than zeroes, so the remainder carries over: 0.25 s in frames of 0.1 s
        // advances two and leaves about 0.05 s.
        timeInFrame_ -= clip_->frames[static_cast<std::size_t>(frame_)].duration;
        int last = static_cast<int>(clip_->frames.size()) - 1;
        if (frame_ == last) {
            if (!clip_->loop) {
                timeInFrame_ = 0;
                return;  // holds its last frame
            }
            frame_ = 0;
        } else {
            ++frame_;
        }
        ShowFrame();
        // After a switch the clip may be null, and the loop condition would read it. Replaying the
        // same state keeps the pointer equal, but Play has set the time to 0, below any loaded
        // duration, so the loop ends as well.
        const AnimationClip* before = clip_;
        FireEvents(frame_);
        if (clip_ != before) return;  // an event switched the state
    }
}

}  // namespace engine
