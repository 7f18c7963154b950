// Vectors, rotations, rectangles and the small functions on them. Axes: x right, y up, z away from
// the viewer. Angles are in degrees unless their name says otherwise.
#pragma once

#define GLM_FORCE_CTOR_INIT

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>

namespace vlmr {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;  // The identity by default.
using Mat4 = glm::mat4;  // The identity by default.

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// The minimum wins when the bounds cross.
template <typename T>
constexpr T Clamp(T value, T min, T max) {
  return std::max(min, std::min(value, max));
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <typename T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
// Where the value lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
// Wraps into [0, length).
float Repeat(float value, float length);
bool Approximately(float a, float b);

// These saturate at the ends of the range, and answer 0 for what is not a number.
int TruncateToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int RoundToInt(float value);  // Halves go to the even neighbour.

// Sums and products that wrap at 32 bits, as seeds do.
constexpr int WrappingAdd(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int WrappingMultiply(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec3 Cross(Vec3 a, Vec3 b);
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
// A vector that is nearly zero gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
// Counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);

// Turns about z, then about x, then about y.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat Inverse(const Quat& rotation);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);
Mat4 Inverse(const Mat4& matrix);
// For matrices without perspective.
inline Vec3 TransformVector(const Mat4& m, Vec3 v) { return m[0] * v.x + m[1] * v.y + m[2] * v.z; }
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) { return TransformVector(m, p) + Vec3(m[3]); }

// An upright rectangle; (x, y) is its lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromMinMax(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  static Rect FromCenter(Vec2 center, Vec2 size) {
    return FromMinMax(center - size * 0.5f, center + size * 0.5f);
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() * 0.5f; }
  // The lower and left edges are inside, the other two are not.
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  // Without area when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// An upright box.
struct Bounds {
  Vec3 min, max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point);
  // The upright box around this one's eight transformed corners.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin, direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace vlmr
