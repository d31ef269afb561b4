/*
 * Small value types for 2D layout and drawing: vectors, rectangles, insets, colours and
 * transforms. Their operations return new values, apart from the two compound assignments on
 * vectors. Vectors multiply component by component, which lets layout scale a size by fractions,
 * and `Affine` builds on that arithmetic to carry points and rectangles between spaces.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::hypot(x, y); }
  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
// Not a dot product: {200, 100} * {0.5, 1} is {100, 100}.
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }

/// An upright rectangle; y points up, so (x, y) is its lower left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  // The left and bottom edges belong to the rectangle, the right and top ones do not, so a point
  // on the border of two neighbours is in one of them only.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

/// What two rectangles share; its width or height is 0 when they lie apart.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
  // Spans 0 to 10 and 5 to 15 share 5 to 10, a width of 5. For 0 to 10 and 20 to 30 the difference
  // is 10 - 20, and the clamp turns -10 into 0.
  return {min.x, min.y, std::max(max.x - min.x, 0.f), std::max(max.y - min.y, 0.f)};
}

// Rectangles that merely touch do not overlap, as the shared width or height is then 0.
constexpr bool Overlap(const Rect& a, const Rect& b) {
  const Rect shared = Intersection(a, b);
  return shared.width > 0 && shared.height > 0;
}

/// Distances inwards from the four sides of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
  bool operator==(const Insets&) const = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgb(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  // 0xFF8000 splits into 255, 128 and 0; the result is opaque.
  static constexpr Color Hex(int rgb) { return Rgb(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Its colour channels are 0 too, so a fade from here to white passes through grey.
  // `WithAlpha(0)` keeps the hue.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }

/// Linear interpolation; `t` is not clamped.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A 2D transform: where the two unit axes and the origin land.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  // The inner transform acts first, so a parent's belongs on the left.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// A flattened transform has no inverse; it gives one that sends every point far away.
  constexpr Affine Inverse() const {
    const float determinant = Determinant();
    // With both axes zero the point drops out of the product and only the origin is left.
    if (determinant == 0) return {{}, {}, {1e9f, 1e9f}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Undoes the shift in the inverted axes. For a scale of 2 and an origin of (10, 0) this gives
    // (-5, 0), so (14, 0) goes back to 7 - 5 = 2.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  /// The upright rectangle around the transformed one.
  constexpr Rect Bounds(const Rect& rect) const {
    const auto magnitude = [](Vec2 v) { return Vec2{std::max(v.x, -v.x), std::max(v.y, -v.y)}; };
    const Vec2 center = *this * rect.Center();
    // Magnitudes are added because an axis may point left or down. Turned by 90 degrees, a 4 by 2
    // rectangle gives {0, 4} + {2, 0}, so the half size is {1, 2}.
    const Vec2 half = (magnitude(xAxis * rect.width) + magnitude(yAxis * rect.height)) / 2;
    return Rect::Between(center - half, center + half);
  }
};

}  // namespace engine
