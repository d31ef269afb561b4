#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// The device's screen, in pixels from its lower left corner. Resizing the window does not change it.
class Screen {
 public:
  static Vec2 Size();
  /// Also makes the whole screen safe.
  static void SetSize(Vec2 size);
  static Rect SafeArea();
  static void SetSafeArea(Rect area);
  /// Whether the display may go to sleep.
  static bool IsSleepAllowed();
  static void SetSleepAllowed(bool allowed);

 private:
  Vec2 _size{1136, 640};
  Rect _safeArea{0, 0, 1136, 640};
  bool _sleepAllowed = true;
};

/// Maps the world, whose origin is the middle of the screen, to the screen. Canvases follow it by themselves.
class Camera {
 public:
  static Camera& Main();

  /// Half the visible height, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }

  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen() * world; }
  Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse() * pixel; }

 private:
  float _orthographicSize = 320;
};

}  // namespace engine
