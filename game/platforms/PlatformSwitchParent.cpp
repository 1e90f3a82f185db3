/*
 * Makes objects of the target layers children of the platform while they touch it, so that they
 * move along with it. riders_ remembers each one together with whether it lived in the persistent
 * scene, which has to be restored on letting go. OnCollisionEnter2D adds entries;
 * OnCollisionExit2D and ReleaseAll both let go through Release.
 */
#include "game/platforms/PlatformSwitchParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

// The object that moves as one: the body's, when the collider sits on a child of it.
engine::Transform* PlatformSwitchParent::RiderOf(const engine::Contact2D& contact) {
    if (contact.otherRigidbody) return contact.otherRigidbody->transform();
    return contact.other ? contact.other->transform() : nullptr;
}

bool PlatformSwitchParent::IsCarrying(const engine::Transform* rider) const {
    return std::any_of(riders_.begin(), riders_.end(), [&](const Rider& r) { return r.transform.Get() == rider; });
}

void PlatformSwitchParent::OnCollisionEnter2D(const engine::Contact2D& contact) {
    if (!layerMaskTarget.Contains(contact.otherLayer)) return;
    engine::Transform* rider = RiderOf(contact);
    // Parenting the platform's own transform or one of its ancestors to the platform would close a
    // loop in the tree. A rider touching with a second collider is already carried and must not be
    // recorded twice.
    if (!rider || rider == transform() || transform()->IsChildOf(rider) || IsCarrying(rider)) return;
    engine::GameObject* go = rider->gameObject();
    // Read before the rider joins the platform's tree, because Release relies on where it lived
    // beforehand.
    const bool persistent = go->scene() && go->scene() == world().persistentScene();
    riders_.push_back({rider, persistent});
    rider->SetParent(transform());
}

void PlatformSwitchParent::OnCollisionExit2D(const engine::Contact2D& contact) {
    if (!layerMaskTarget.Contains(contact.otherLayer)) return;
    if (engine::Transform* rider = RiderOf(contact)) Release(rider);
}

void PlatformSwitchParent::Release(engine::Transform* rider) {
    auto it = std::find_if(riders_.begin(), riders_.end(), [&](const Rider& r) { return r.transform.Get() == rider; });
    if (it == riders_.end()) return;
    // Copied out first, because erase invalidates the iterator.
    const bool persistent = it->persistent;
    // The entry goes even if the rider turns out not to be ours any more, which ReleaseAll needs
    // to come to an end.
    riders_.erase(it);
    // Only what is still ours: something else may have taken the rider meanwhile.
    if (rider->parent() != transform() || rider->gameObject()->IsDestroying()) return;
    rider->SetParent(nullptr);
    if (persistent) world().DontDestroyOnLoad(rider->gameObject());
}

void PlatformSwitchParent::ReleaseAll() {
    // Every pass removes one entry, either here for a rider that is gone or inside Release, so the
    // loop ends.
    while (!riders_.empty()) {
        engine::Transform* rider = riders_.back().transform.Get();
        if (!rider) {
            riders_.pop_back();
            continue;
        }
        Release(rider);
    }
}

}  // namespace game
