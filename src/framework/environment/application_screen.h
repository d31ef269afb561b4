#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Environment {

/// A design size, grown along one axis until it has the device's shape.
class ApplicationScreen {
 public:
  explicit ApplicationScreen(Vec2 ratio) : _ratio(ratio) {}

  void UpdateSize(Vec2 gameSize);

  Vec2 GameSize() const { return _gameSize; }
  Vec2 Size() const { return _size; }
  bool IsRatioExpected() const { return _magnification.x == _magnification.y; }
  /// False on screens that are squarer than the design.
  bool IsHorizontal() const { return _magnification.x >= _magnification.y; }
  /// Logical units a pixel.
  Vec2 Ratio() const;
  /// The device's shape on the nominal numbers: (20, 9) or (16, 12) for a 16:9 design.
  Vec2 GetScreenRatio() const;

 private:
  Vec2 _gameSize;
  Vec2 _size;
  Vec2 _ratio;
  Vec2 _magnification;
};

/// The device's screen, long side first, and the two logical screens that follow it. Measured on first use.
class ApplicationScreenThrottle {
 public:
  static void OnBoot();
  /// Measures again; true, after publishing on `ResizeObservable`, when the size has changed.
  static bool Resize();

  static Vec2 ScreenSize() { return Measured()._screenSize; }
  static float ScreenRatio() { return ScreenSize().x / ScreenSize().y; }
  static bool Is4x3Screen();
  static const ApplicationScreen& ScreenRatioFor16x9() { return Measured()._applicationScreens[0]; }
  static const ApplicationScreen& ScreenRatioFor2x1() { return Measured()._applicationScreens[1]; }
  static const Observable<>& ResizeObservable() { return Measured()._resizeSubject; }

 private:
  static ApplicationScreenThrottle& Measured();
  bool HasScreenSizeUpdated();
  void SetScreenSize();

  Vec2 _screenSize;
  Subject<> _resizeSubject;
  std::array<ApplicationScreen, 2> _applicationScreens{ApplicationScreen({16, 9}), ApplicationScreen({2, 1})};
};

}  // namespace KELMO_APP::Environment
