/*
 * Provides scalar helpers and plain value types that are copied freely and own nothing. The vector
 * types build on the Mathf functions and convert into each other implicitly, so 2D and 3D
 * positions mix in one expression. Angles are degrees at the interface and become radians only
 * inside the trigonometry. The larger quaternion functions and the stream output are defined in
 * the source file.
 */
#pragma once
// Small value types shared by every engine module: vectors, rotations, colours.
#include <algorithm>
#include <cmath>
#include <ostream>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;
// If lo is greater than hi, the result is hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t is clamped, so the result does not run past the ends: Lerp(10, 20, 1.5) is 20.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }  // zero counts as positive
// Lands exactly on the target once it is within reach: from 0 to 10 by 3 gives 3, from 9 it gives
// 10. A negative maxDelta moves away from the target.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value but has a floor of 1e-5, which applies up to a
    // magnitude of about 10. Around 1000 it is about 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}
// Wraps an angle in degrees into [0, 360).
inline float Repeat360(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 on the next line.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative such as -1e-9 rounds to exactly 360 when 360 is added; this brings it back
    // to 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison of the components, with no tolerance.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; compare it with a squared distance.
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // A vector too short to have a reliable direction gives zero instead of a division by
        // almost nothing. Callers get length 1 or 0: (3, 4) becomes (0.6, 0.8).
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.Magnitude();
        // The zero test matters when maxDelta is negative: the first test then fails even at the
        // target, and d / m would divide by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        // From (0, 0) towards (3, 4) by 2.5: the direction (0.6, 0.8) times 2.5 gives (1.5, 2).
        return current + d / m * maxDelta;
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit as in 2D game code
    // Drops z without a cast, so a Vector3 passed to a Vector2 function such as Vector2::Distance
    // is measured in the xy plane. Going there and back turns (1, 2, 5) into (1, 2, 0).
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Multiplies component by component; it is neither a dot nor a cross product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Rotation as a unit quaternion. Euler angles are degrees applied about z, then x, then y.
struct Quaternion {
    // The default is the identity, which leaves vectors unchanged.
    float x = 0, y = 0, z = 0, w = 1;
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    static constexpr Quaternion identity() { return {}; }
    Vector3 EulerAngles() const;  // each in [0, 360)
    // The right-hand rotation applies first: (a * b) * v equals a * (b * v), up to rounding.
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;  // rotates v
    // This is the conjugate, which equals the inverse only at unit length; there is no division to
    // correct other lengths.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
};

struct Color {
    // Opaque white by default. Channels are stored as given, without clamping to 0 to 1.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    // The engine's predefined yellow is not pure: (1, 0.92, 0.016).
    static constexpr Color yellow() { return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}; }
};

// Text form for streams: components in parentheses, such as (1, 2.5), with colours prefixed by
// RGBA.
std::ostream& operator<<(std::ostream& os, Vector2 v);
std::ostream& operator<<(std::ostream& os, Vector3 v);
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace engine
