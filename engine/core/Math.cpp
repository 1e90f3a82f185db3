/*
 * Builds quaternions from Euler angles, combines them, rotates vectors with them and turns them
 * back into angles. Euler and EulerAngles must agree on the z, x, y order: a change to one needs
 * the matching change in the other.
 */
#include "engine/core/Math.h"

namespace engine {

namespace {
// The axis must have length 1 for the result to be a unit quaternion. A turn of 90 degrees about z
// gives z and w of about 0.707.
Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 d) {
    // z first, then x, then y: q = qy * qx * qz
    return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(u x v) + 2u x (u x v)
    Vector3 u{x, y, z};
    auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vector3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    float m12 = 2 * (y * z - w * x);  // row 1, col 2
    // Rounding can push the value just past 1, where asin would return NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    } else {  // gimbal lock: fold z into y
        // Near 90 degrees of x, the y and z turns share an axis and only their combination is
        // known. Euler(90, 30, 10) comes back as about (90, 20, 0), which is the same rotation.
        ex = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
        ez = 0;
    }
    auto clean = [](float rad) {
        float d = Mathf::Repeat360(rad * Mathf::Rad2Deg);
        // Snaps rounding residue to 0, so a tiny negative angle that wrapped to 359.9999 reads as
        // 0.
        if (std::fabs(d - 360.0f) < 1e-3f || std::fabs(d) < 1e-4f) d = 0;
        return d;
    };
    return {clean(ex), clean(ey), clean(ez)};
}

std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }
std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
