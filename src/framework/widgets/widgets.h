#pragma once

#include "framework/utility/instantiator.h"

namespace KELMO_APP::UI {

/// Repeats while it is held: once on the first frame, then at every interval. It can share a node with a `Button`.
class KeepPressTrigger : public Component, public PressHandler {
 public:
  explicit KeepPressTrigger(int intervalFrame = 60) : _intervalFrame(intervalFrame), _time(intervalFrame) {}

  /// Tints an image while pressed.
  KeepPressTrigger& SetSink(Image& image, Color color);
  const Observable<>& OnKeepPressAsObservable() const { return _keepPressSubject; }

  void OnPointerDown(const PointerEvent&) override { _isPress = true; }
  void OnPointerUp(const PointerEvent&) override { _isPress = false; }
  void OnPointerExit(const PointerEvent&) override { _isPress = false; }

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void OnApplicationPause(bool) override { _isPress = false; }

  int _intervalFrame;
  int _time;
  Ref<Image> _sinkingObject;
  Color _sinkColor;
  bool _isPress = false;
  Subject<> _keepPressSubject;
};

/// Sizes the camera so that the sprites below its node are laid out in pixels of a 640-high screen, for as long as it
/// exists.
class ResizeByPixel : public Component {
 public:
  struct Options {
    bool isSafeArea = true;
    bool isResize = true;
    float pixelSize = 1;
    float defaultSize = 1;
  };

  explicit ResizeByPixel(Options options) : _options(options) {}

  void SetScreenHeight(float height);
  void Resize();

 private:
  static constexpr Vec2 NarrowestScreen{960, 640};

  void OnCreate() override;
  void OnDestroy() override;
  void FitToScreen();

  Options _options;
  float _screenHeight = NarrowestScreen.y;
  std::optional<float> _defaultCameraSize;
};

/// A number drawn with digit sprites.
class NumberImage : public Component {
 public:
  /// `numbers` starts with the units; `sprites` are the ten digits.
  NumberImage(std::vector<Ref<SpriteRenderer>> numbers, std::vector<Sprite> sprites);

  /// A number beyond the digits that there are shows as all nines.
  void SetNumber(int number);
  void SetNumbers(std::span<const int> digits, int length);
  void Reset();
  const std::vector<int>& Values() const { return _values; }
  int Length() const { return _length; }
  static std::int64_t Pow(std::int64_t x, int y) { return y < 1 ? 1 : x * Pow(x, y - 1); }

 private:
  std::vector<Ref<SpriteRenderer>> _numbers;
  std::vector<Sprite> _sprites;
  std::vector<int> _values;
  int _length = 0;
};

/// Dims the screen and takes every touch while something is awaited.
class WaitingPanel : public Component {
 public:
  static WaitingPanel& Build(Node& node);

  void Enable() { _gameObject->SetActive(true); }
  void Disable() { _gameObject->SetActive(false); }
  bool IsEnabled() const { return _gameObject->IsActive(); }

 private:
  Ref<Node> _gameObject;
};

using TemplatePairWaitingPanel = TemplatePairBase<WaitingPanel>;

}  // namespace KELMO_APP::UI
