#pragma once
// Position, rotation (Euler degrees) and scale of a game object, relative to its parent.
// A half turn about the vertical axis mirrors the object and everything under it.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform final : public Component {
public:
    const char* TypeName() const override { return "Transform"; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 p);

    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }  // in world space
    void Rotate(Vector3 eulerDegrees);  // about the local axes

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless worldPositionStays is false. The object moves to the
    // parent's scene; a null parent makes it a root of its current scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    // Where the physics step put the object: no change is flagged, so the body is not
    // teleported back.
    void SetPositionFromPhysics(Vector3 worldPosition);
    void SetPlaneAngleFromPhysics(float degrees);

    // Set whenever the pose of this transform or of a parent is changed by code;
    // the physics layer reads and clears it to teleport bodies.
    bool hasChanged = false;

private:
    friend class World;
    void MarkChanged();
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;  // the hierarchy is the engine's: both ends die together
    std::vector<Transform*> children_;
};

}  // namespace engine
