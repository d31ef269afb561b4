#pragma once

#include "play/stage/vimlo_utility.h"
#include "vimlo/records.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// One quad of the stage, placed on the canvas.
struct VimloObject {
  const Sprite* sprite;
  /// The picture's lower left, lower right, upper right and upper left corners.
  std::array<Vec2, 4> corners;
  Color color;
  Blend blend;
  int layer;
};

/// Keeps the quads that the animation player gave on its last tick, and draws them until the next.
class VimloObjectCreator : public Drawable {
 public:
  /// Room for the quads of a busy stage, by course: harder charts bring more dancers and figures.
  static constexpr std::array CreatePoolCounts{32, 64, 64, 128, 128};

  /// Forgets the pictures and the quads, gives back their room, and takes the screen's present shape.
  void Initialize();
  /// Makes room for the quads of a stage on that course, 0 to 3. The room grows further when a stage needs it.
  void Create(int course);
  void SetSpriteHash(VimloUtility::PartType type, std::vector<Sprite> sprites);

  /// Drops the last tick's quads.
  void Delete() { _objects.clear(); }
  /// A quad with an unknown picture or blend is dropped, and so is a stage quad wholly off the canvas. `flags` are its
  /// part's.
  void CreateObject(const vimlo::VimloObjectParameter& parameter, std::uint32_t flags);
  std::span<const VimloObject> Objects() const { return _objects; }

  void Draw(Painter& painter) override;

 private:
  VimloUtility::ByPart<std::vector<Sprite>> _spriteHash;
  std::vector<VimloObject> _objects;
  bool _is4x3 = false;
  Vec2 _shownHalf;  ///< Of the design, from its middle: a stage quad wholly beyond it is not drawn.
};

}  // namespace KELMO_APP::Scene::MelodyPlay
