/*
 * Does the scalar, vector, rotation and box arithmetic, keeping no state. Angles arrive and leave
 * in degrees and are radians only around the trigonometry. FromEuler builds on AngleAxis, which
 * normalizes its axis; ToEuler goes the other way and wraps its angles through Repeat. The
 * rounding functions end in TruncateToInt.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <limits>

namespace vlmr {
namespace {

constexpr float kNearlyZero = 1e-5f;

template <typename Vector>
Vector SafelyNormalized(Vector v) {
  const float length = Length(v);
  // The zero relies on GLM_FORCE_CTOR_INIT from math.h. A length that is not a number fails the
  // comparison and gives zero too.
  return length > kNearlyZero ? v / length : Vector();
}

}  // namespace

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = Distance(current, target);
  // A negative step gets past the first test even at the target, where the division would be by
  // zero.
  if (distance <= maxStep || distance == 0) return target;
  return current + (target - current) / distance * maxStep;
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // With length 360, -90 has the floor -1 and gives 270. A tiny negative value rounds to 360
  // itself, so it becomes 0, as does the NaN from a zero length.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

bool Approximately(float a, float b) {
  // The tolerance is relative, about 0.001 at 1000, and stops shrinking near 1e-12.
  return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

int TruncateToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Done in double, since the largest int rounds up to 2^31 as a float, and casting that back
  // would overflow.
  return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }

Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
Vec2 Normalized(Vec2 v) { return SafelyNormalized(v); }
Vec3 Normalized(Vec3 v) { return SafelyNormalized(v); }

Vec2 Rotated(Vec2 v, float degrees) {
  const float sine = std::sin(degrees * kDegToRad);
  const float cosine = std::cos(degrees * kDegToRad);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
         AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine past 1, where asin gives NaN.
  const float sineX = Clamp(-m[2][1], -1.0f, 1.0f);
  Vec3 radians{std::asin(sineX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
  if (std::abs(sineX) > 1 - 1e-6f) {
    // Looking straight up or down, y and z turn about the same axis.
    radians.y = std::atan2(-m[0][2], m[0][0]);
    radians.z = 0;
  }
  const Vec3 degrees = radians * kRadToDeg;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }

Quat Inverse(const Quat& rotation) { return glm::inverse(rotation); }

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }

bool Rect::Contains(Vec2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
  return x < other.Max().x && other.x < Max().x && y < other.Max().y && other.y < Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // Spans 0 to 1 and 3 to 4 give min 3 and max 1; the outer max lifts that to 3, so the width is
  // 0, not negative.
  return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Halved before they are summed, so that bounds as wide as a float holds stay numbers.
  const Vec3 center = TransformPoint(matrix, min * 0.5f + max * 0.5f);
  const Vec3 half = max * 0.5f - min * 0.5f;
  // Adding up the absolute columns finds the furthest corner without visiting all eight.
  const Vec3 reach = glm::abs(Vec3(matrix[0]) * half.x) + glm::abs(Vec3(matrix[1]) * half.y) +
                     glm::abs(Vec3(matrix[2]) * half.z);
  return {center - reach, center + reach};
}

}  // namespace vlmr
