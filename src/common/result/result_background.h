#pragma once

#include "framework/style/kit.h"

namespace KELMO_APP::Scene::MelodyPlayResult {

/// The scenery of a result: a festival in full swing or one rained off, and the mark that gives the verdict.
class ResultBackground : public Component {
 public:
  static constexpr Vec2 MarkSize{360, 150};

  /// Adds a canvas of its own, behind the scene's. The mark fills `markNode`.
  static ResultBackground& Build(Kit::Parent scene, Node& markNode);

  void Initialize(bool isClear);
  /// After a clear it also sets off the fireworks.
  void ShowNormaImage();

 private:
  void LaunchFirework();
  void ThrowConfetti();

  Ref<Image> _background;
  Ref<Node> _fireworks;
  Ref<Node> _confetti;
  Ref<Image> _mark;
  Ref<Text> _markText;
  bool _isClear = false;
  int _launches = 0;
};

}  // namespace KELMO_APP::Scene::MelodyPlayResult
