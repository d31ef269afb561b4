#pragma once

#include "framework/style/kit.h"
#include "framework/utility/singleton.h"

namespace KELMO_APP::UI::Background {

/// Holds the pictures of the equipped theme.
class BackgroundPossession : public SingletonObject<BackgroundPossession> {
 public:
  enum class Type { MelodySelect = 0, Menu = 2, Option = 3 };

  Task<> LoadThemeAsync(std::string id);
  /// Null while no theme is held.
  std::shared_ptr<Texture> GetTexture(Type type) const { return _textures.at(static_cast<std::size_t>(type)); }
  bool IsDefault() const { return GetTexture(Type::Menu) == nullptr; }

 private:
  std::array<std::shared_ptr<Texture>, 4> _textures;
};

/// The drifting backdrop of the menus: the festival's own, or the equipped theme's.
class BackgroundHandler : public Component {
 public:
  static constexpr float ScrollSpeed = 100;
  static constexpr float ImageWidth = 244;

  /// Adds a canvas of its own, behind the scene's.
  static BackgroundHandler& Build(Kit::Parent scene, BackgroundPossession::Type type);

  /// For a scene's `Materialize`. It also unequips a theme that is no longer usable.
  Task<> Initialize();
  void SetLayout(bool isDefault);

 private:
  void OnUpdate() override;

  BackgroundPossession::Type _type = BackgroundPossession::Type::Menu;
  Ref<Node> _default;
  Ref<Image> _defaultStrip;
  Ref<Image> _background;
  float _tileWidth = ImageWidth;
  float _x = 0;
};

namespace Event {

/// The backdrop of an event's screens, from the pictures of its archive.
class BackgroundHandler : public Component {
 public:
  /// By position: the top left, bottom left, top right and bottom right corners, the middle, and tiled all over.
  using Pictures = std::map<int, std::shared_ptr<Texture>>;
  static constexpr std::array Pivots{Anchor::TopLeft,     Anchor::BottomLeft, Anchor::TopRight,
                                     Anchor::BottomRight, Anchor::Center,     Anchor::Center};

  /// Adds one canvas behind the scene's, and one at `frontOrder` among them. With a `backgroundSize`, the middle
  /// picture takes that size rather than its own.
  static BackgroundHandler& Build(Kit::Parent scene, int frontOrder, std::optional<Vec2> backgroundSize = {});

  void CreateBackground(const Pictures& backgroundHash, const Pictures& frontHash);

 private:
  Ref<Image> _background;
  Ref<Node> _backgroundParent;
  Ref<Node> _frontParent;
  std::optional<Vec2> _backgroundSize;
};

}  // namespace Event
}  // namespace KELMO_APP::UI::Background
