/*
 * Stores each pose relative to the parent and works out world values on demand by walking up the
 * parent chain, so no cached value goes stale when an ancestor moves. World-space setters convert
 * into the parent's frame and go through the local setters, which flag this transform and its
 * whole subtree as changed. The two physics setters write the fields directly and leave the flags
 * alone. Rotation is held both as a quaternion and as Euler angles, and each rotation setter must
 * write both.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// A zero scale cannot be undone, so that axis gives 0 instead of infinity or NaN: (6, 5, 4) by (2,
// 0, 1) gives (3, 0, 4).
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    auto d = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

void Transform::MarkChanged() {
    hasChanged = true;
    for (Transform* c : children_) c->MarkChanged();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkChanged();
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    // The angles are kept as given, so 370 reads back as 370; SetLocalRotation derives them from
    // the quaternion instead.
    localEuler_ = degrees;
    localRotation_ = Quaternion::Euler(degrees);
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    localEuler_ = q.EulerAngles();
    MarkChanged();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

void Transform::SetEulerAngles(Vector3 degrees) {
    if (!parent_) {
        SetLocalEulerAngles(degrees);
    } else {
        SetRotation(Quaternion::Euler(degrees));
    }
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    // Scales multiply axis by axis, with the rotations between them left out: a parent of (2, 1,
    // 1) and a child of (3, 1, 1) give (6, 1, 1).
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Most children (probes, sprites, hit boxes) are neither turned nor scaled: a sum is
    // all their step costs, and it gives what the rotation would.
    const bool plain = localRotation_.x == 0 && localRotation_.y == 0 && localRotation_.z == 0 &&
                       localRotation_.w == 1 && localScale_ == Vector3{1, 1, 1};
    Vector3 p = (plain ? local : localRotation_ * Vector3::Scale(localScale_, local)) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in the opposite order: the outermost parent first, then this position,
    // rotation and scale.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return SafeDivide(localRotation_.Inverse() * (p - localPosition_), localScale_);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world pose is read before relinking, because the getters go through parent_.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    GameObject* go = gameObject();
    // Also read while still linked, so an object that becomes a root can be given the scene it was
    // in.
    Scene* oldScene = go->scene();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        go->scene_ = oldScene;
    }
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(pos) : pos;
        Quaternion lr = parent_ ? parent_->rotation().Inverse() * rot : rot;
        localRotation_ = lr;
        localEuler_ = lr.EulerAngles();
        // A world scale of 1 under a parent scaled by 2 becomes a local scale of 0.5.
        localScale_ = parent_ ? SafeDivide(scale, parent_->lossyScale()) : scale;
    }
    MarkChanged();
    go->OnHierarchyActiveChanged();  // a no-op unless the new parent changes it
}

void Transform::SetPositionFromPhysics(Vector3 worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

void Transform::SetPlaneAngleFromPhysics(float degrees) {
    if (parent_) return;  // bodies that turn are roots in this game
    // A mirrored object (half turn about y) sees the plane's angle the other way round.
    bool mirrored = std::fabs(Mathf::Repeat360(localEuler_.y) - 180.0f) < 1.0f;
    // With y within one degree of 180, a plane angle of 30 is stored as z = 330.
    localEuler_.z = Mathf::Repeat360(mirrored ? -degrees : degrees);
    localRotation_ = Quaternion::Euler(localEuler_);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(std::string_view path) const {
    // Takes one name per round: "A/B" finds child A, then B below it. The first sibling with the
    // name wins, an empty path gives this transform itself, and a missing name ends the search
    // with null.
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk begins at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
