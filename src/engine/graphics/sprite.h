#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/resources.h"

namespace engine {

/// A decoded picture. Pictures are made at two pixels a canvas unit unless told otherwise.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static constexpr float DefaultDensity = 2;

  /// Decodes a PNG or JPEG; throws on a damaged one.
  static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, float density = DefaultDensity);

  /// Reads only the size of a PNG file now, and its pixels when they are first needed. The edges of a sheet's
  /// `members` are then smeared into the gaps around them, so that filtering leaves no seam between tiles.
  static std::shared_ptr<Texture> Open(const std::filesystem::path& file, std::vector<Rect> members = {});

  /// `rgba` holds four bytes a pixel, row by row from the top, with straight alpha.
  Texture(int width, int height, Bytes rgba, float density = DefaultDensity);

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Pixels per canvas unit.
  float Density() const { return _density; }
  const Bytes& Rgba() const;
  /// Counts from the top left corner.
  Color PixelAt(int x, int y) const;
  Bytes EncodePng() const;

 private:
  friend class GlyphAtlas;
  friend class TextureStore;

  int _width;
  int _height;
  float _density;
  mutable Bytes _rgba;
  std::filesystem::path _file;
  std::vector<Rect> _members;
  bool _keepsChanging = false;
  /// The regions written since the last upload.
  std::vector<Rect> _patches;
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
  static bool Exists(std::string_view path);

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

/// Has the picture, or the whole sheet, made ready before the next frame is shown, so that its first use causes no
/// hitch. Costs nothing while nothing is being shown.
void Preload(const Sprite& sprite);

/// Drops the cached pictures that nothing else holds.
void ReleaseUnusedResources();

}  // namespace engine
