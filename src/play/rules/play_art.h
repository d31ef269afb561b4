#pragma once

#include "play/rules/play_layout.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// The lane, the notes and the display are pictures of one sheet, so that they take few draw calls.
struct PlayArt {
  static Sprite Load(std::string_view name) { return Sprite::Load(fmt::format("Play/lane/{}", name)); }

  /// `prefix`_0, `prefix`_1 and so on.
  static std::vector<Sprite> Series(std::string_view prefix, int count) {
    std::vector<Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(Load(fmt::format("{}_{}", prefix, i)));
    return sprites;
  }

  /// A picture on a node of its own.
  static SpriteRenderer& Add(Node& parent, std::string_view name, Vec2 position, Sorting sorting) {
    return parent.AddChild(std::string(name)).SetPosition(position).Add<SpriteRenderer>(Load(name), sorting);
  }

  /// The same, stretched over an area.
  static SpriteRenderer& Cover(Node& parent, std::string_view name, Rect area, Sorting sorting) {
    SpriteRenderer& renderer = Add(parent, name, area.Center(), sorting);
    renderer.GetNode().SetScale(area.Size() / renderer.GetSprite().Size());
    return renderer;
  }
};

}  // namespace KELMO_APP::Scene::MelodyPlay
