#pragma once

#include "framework/input/back_key.h"

// Panels that lie in a scene's own layout, and open and close themselves.

namespace KELMO_APP::Scene::MyPage {

struct GetPrizeDefine {
  static constexpr std::array WallpaperSize{"960x854", "2160x1920"};
};

}  // namespace KELMO_APP::Scene::MyPage

namespace KELMO_APP::Scene::Common::Dialog {

/// A panel that opens by widening. A tap anywhere closes it.
class HorizontalAnimationDialog : public Component {
 public:
  /// Covers the parent with a band across the middle that holds the message.
  static HorizontalAnimationDialog& Build(Node& node, std::string message);

  void Show(Action onClosed = {});
  void Close();
  void OnClickCloseArea();

 private:
  Ref<Node> _transform;
  Ref<CanvasGroup> _canvasGroup;
  float _animationTime = 0.2f;
  Action _onClosed;
};

namespace Prize {

/// Asks in which size to fetch a wallpaper.
class SizeSelectDialog : public Component {
 public:
  /// Covers the parent.
  static SizeSelectDialog& Build(Node& node);

  /// The callback receives an index into `GetPrizeDefine::WallpaperSize`, or -1 when the player closes the chooser.
  void Open(std::function<void(int)> callback);
  void Close();
  /// Until it has finished closing.
  bool IsVisible() const { return GetNode().IsActive(); }

 private:
  void Answer(int index);

  Ref<Node> _rectTransform;
  Ref<Button> _close;
  Ref<CanvasGroup> _canvasGroup;
  Ref<BackKeySubscriber> _backKeySubscriber;
  std::function<void(int)> _callback;
};

}  // namespace Prize
}  // namespace KELMO_APP::Scene::Common::Dialog
