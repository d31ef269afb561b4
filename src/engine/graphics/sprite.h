#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/resources.h"

namespace engine {

/// A decoded picture. Pictures are made at two pixels a canvas unit unless told otherwise.
class Texture {
 public:
  static constexpr float DefaultDensity = 2;

  /// Decodes a PNG or JPEG; throws on a damaged one.
  static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, float density = DefaultDensity);

  int Width() const;
  int Height() const;
  /// Pixels per canvas unit.
  float Density() const;
  Bytes EncodePng() const;
};

/// A region of a texture; a cheap value that keeps the texture alive. The empty sprite tests false.
class Sprite {
 public:
  Sprite() = default;
  /// The whole texture; empty for null.
  Sprite(std::shared_ptr<Texture> texture);
  /// `pixels` counts from the texture's top left corner.
  Sprite(std::shared_ptr<Texture> texture, Rect pixels);

  /// A built picture ("Title/logo") or a member of a built sheet ("Kit/ui/panel"). Cached; throws when there is none.
  static Sprite Load(std::string_view path);

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  Rect Pixels() const { return _pixels; }
  /// The native size, in canvas units.
  Vec2 Size() const;

  explicit operator bool() const { return _texture != nullptr; }
  bool operator==(const Sprite&) const = default;

 private:
  std::shared_ptr<Texture> _texture;
  Rect _pixels;
};

/// Drops the cached pictures that nothing else holds.
void ReleaseUnusedResources();

}  // namespace engine
