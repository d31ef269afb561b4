#pragma once

#include "events/map/stage_rules.h"

namespace KELMO_APP::Scene::KelmoEventCore {
class KelmoEventTextureLoader;
}

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {

/// One stage on the map. The panels of the stages that follow it, and the lines to them, are its children.
class EventMelodyItemPanel : public Component {
 public:
  static EventMelodyItemPanel& Build(Node& node, Vec2 size);

  void SetItem(Stage stage, Ref<EventMelodyItemPanel> parent);
  Task<> LoadTitleTextureAsync(KelmoEventTextureLoader* loader);

  const Stage& Data() const { return _data; }
  /// Empty for the first stage.
  Ref<EventMelodyItemPanel> Parent() const { return _parent; }
  bool IsOpen() const;
  /// From the first stage's panel.
  Vec2 PositionInTree() const { return GetNode().Position() + (_parent ? _parent->PositionInTree() : Vec2{}); }
  const Observable<>& OnClickObservable() const { return _button->OnClick(); }

 private:
  /// Part of the template.
  void ShowState();

  Stage _data;
  Ref<EventMelodyItemPanel> _parent;
  Ref<Image> _surface;
  Ref<Image> _image;
  Ref<Button> _button;
  Ref<Node> _lock;
};

/// The elbow line from the right edge of a panel to a stage that follows it. Each segment hangs from the one before.
class LineCreator : public Component {
 public:
  static constexpr float Thickness = 32;

  static LineCreator& Build(Node& node);
  /// The line crosses a gap of `spaceX` and rises by `spaceY`.
  void Create(float spaceX, float spaceY, bool isOpen);

 private:
  std::array<Ref<Image>, 3> _line;
  std::array<Sprite, 2> _sprites;  ///< Closed, then open.
};

/// Switches the scrolled tree between life size and a view of the whole.
class ContentsScaler : public Component {
 public:
  static ContentsScaler& Build(ScrollView& scroll, Button& zoomButton);

  bool IsZoomOut() const { return _isZoomOut.Value(); }
  const Observable<bool>& IsZoomOutObservable() const { return _isZoomOut; }
  /// The view of the whole shrinks further if that is what it takes to show a tree of this size between the buttons.
  void SetTreeSize(Vec2 size) { _treeSize = size; }
  void ZoomIn();
  void ZoomOut();
  void Zoom();

 private:
  Ref<ScrollView> _scroll;
  Vec2 _margins;
  Vec2 _treeSize;
  Vec2 _prevPosition;
  ReactiveProperty<bool> _isZoomOut;
};

/// A black cover over the map.
class Blackout : public Component {
 public:
  static constexpr float FadeTime = 0.2f;

  static Blackout& Build(Node& node);

  Task<> FadeOut();
  Task<> FadeIn();
  /// Both in turn; `whileCovered` runs between them.
  Task<> StartBlackout(Task<> whileCovered);

 private:
  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
