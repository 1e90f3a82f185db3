/*
 * Reads animation files into shared, unchanging sets of clips and steps an object through one clip
 * at a time. Awake fetches the set and starts the entry state; after that LateUpdate turns elapsed
 * time into frame changes, and each new frame first sets the sprite and then delivers its events.
 * Receivers may call Play from inside an event, so the stepping code checks whether the clip
 * changed under it.
 */
#include "engine/render/Animator.h"

#include "engine/content/ContentBuild.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

std::shared_ptr<const AnimationSet> AnimationSet::Load(const std::string& assetPath) {
    // Failures are kept too, as null, so a broken file is read and reported once per run.
    static std::map<std::string, std::shared_ptr<const AnimationSet>> cache;
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::shared_ptr<AnimationSet> set;
    std::string error;
    std::optional<Json> j = ContentPaths::IsSafeRelative(assetPath)
                                ? ReadJsonFile(ContentPaths::AssetFile(assetPath), &error)
                                : std::nullopt;
    // Dropping the set is also the signal to the loops below: a break leaves only the inner loop,
    // and the tests of `set` then leave the outer one. One bad state therefore discards the whole
    // file.
    auto fail = [&](const std::string& state, const std::string& field, const std::string& msg) {
        Log::Error(ContentErrorText(assetPath, state, field, msg));
        set.reset();
    };
    if (!j) {
        Log::Error(error.empty() ? assetPath + ": not an animation file" : error);
    } else if (!j->is_object() || !j->contains("states") || !(*j)["states"].is_object()) {
        Log::Error(ContentErrorText(assetPath, "", "states", "expected { \"states\": { ... } }"));
    } else {
        set = std::make_shared<AnimationSet>();
        for (const auto& [name, s] : (*j)["states"].items()) {
            AnimationClip clip;
            clip.name = name;
            if (!s.is_object() || !s.contains("frames") || !s["frames"].is_array() || s["frames"].empty()) {
                fail(name, "frames", "a state needs a list of frames");
                break;
            }
            clip.loop = s.value("loop", true);
            for (const Json& f : s["frames"]) {
                if (!f.is_object() || !f.contains("sprite") || !f["sprite"].is_string()) {
                    fail(name, "frames", "a frame needs a \"sprite\"");
                    break;
                }
                float d = f.contains("duration") && f["duration"].is_number() ? f["duration"].get<float>() : 0.1f;
                // The floor keeps each frame's duration above zero, so passing a frame always uses
                // up some time: a duration of 0 becomes 0.001.
                clip.frames.push_back({f["sprite"].get<std::string>(), std::max(d, 0.001f)});
            }
            if (!set) break;
            if (s.contains("events")) {
                for (const Json& e : s["events"]) {
                    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("frame") ||
                        !e["frame"].is_number_integer()) {
                        fail(name, "events", "an event needs a \"frame\" number and a \"name\"");
                        break;
                    }
                    AnimationClip::Event ev;
                    ev.frame = e["frame"].get<int>();
                    ev.event.name = e["name"].get<std::string>();
                    if (e.contains("string") && e["string"].is_string()) ev.event.stringParameter = e["string"].get<std::string>();
                    if (e.contains("float") && e["float"].is_number()) ev.event.floatParameter = e["float"].get<float>();
                    if (e.contains("int") && e["int"].is_number_integer()) ev.event.intParameter = e["int"].get<int>();
                    clip.events.push_back(ev);
                }
            }
            if (!set) break;
            set->states[name] = std::move(clip);
        }
    }
    // Stored whether it loaded or not; later callers share this same set.
    cache[assetPath] = set;
    return set;
}

void Animator::Awake() {
    if (!controller.empty()) set_ = AnimationSet::Load(controller.path);
    Play(entryState);
    plays_ = 0;  // the entry state is not a request
}

bool Animator::HasState(const std::string& state) const { return set_ && set_->states.count(state); }

// An unknown state still becomes the current one, but with no clip: the sprite stays as it was and
// LateUpdate does nothing.
void Animator::Play(const std::string& state) {
    currentState_ = state;
    ++plays_;
    // Points into the set's map, which stays alive through `set_` and is not changed after
    // loading.
    clip_ = nullptr;
    if (set_) {
        auto it = set_->states.find(state);
        if (it != set_->states.end()) clip_ = &it->second;
    }
    frame_ = 0;
    timeInFrame_ = 0;
    ShowFrame();
    // Comes last because a receiver may call Play again; by then this state is fully in place.
    FireEvents(0);
}

void Animator::ShowFrame() {
    if (!clip_ || clip_->frames.empty()) return;
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->sprite.path = clip_->frames[static_cast<std::size_t>(frame_)].sprite;
}

void Animator::FireEvents(int frame) {
    if (!clip_) return;
    // The loop keeps the event list it started with, so if a receiver switches state, the old
    // clip's other events for this frame are still delivered.
    for (const auto& e : clip_->events) {
        if (e.frame != frame) continue;
        for (IAnimationEventReceiver* r : GetComponents<IAnimationEventReceiver>()) r->OnAnimationEvent(e.event);
    }
}

void Animator::LateUpdate() {
    if (!clip_ || speed <= 0 || clip_->frames.empty()) return;
    timeInFrame_ += Time::deltaTime() * speed;
    int guard = 0;  // a long stall advances a bounded number of frames
    // Frames are passed one by one so that none of their events is skipped. With frames of 0.1 and
    // 0.25 elapsed, two are passed and about 0.05 is carried over. Time left when the guard runs
    // out also waits for the next update.
    while (timeInFrame_ >= clip_->frames[static_cast<std::size_t>(frame_)].duration && guard++ < 64) {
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
        const AnimationClip* before = clip_;
        FireEvents(frame_);
        // The rest of the loop belongs to the old clip. A receiver that replays the same state
        // needs no test here: Play set the time to 0, which ends the loop.
        if (clip_ != before) return;  // an event switched the state
    }
}

}  // namespace engine
