#pragma once

#include "framework/environment/application_screen.h"
#include "framework/utility/singleton.h"

namespace KELMO_APP::UI {

/// Stretches its node over the parent, pulling the chosen sides in to the safe area.
class SafeAreaSubscriber : public Component {
 public:
  struct Sides {
    bool top;
    bool bottom;
    bool left;
    bool right;
  };

  explicit SafeAreaSubscriber(Sides sides = {true, true, true, true}) : _sides(sides) {}
  const Sides& GetSides() const { return _sides; }

 private:
  void OnStart() override;

  Sides _sides;
};

/// Measures, once, how far a cut-out reaches into the screen. Both sides get the larger inset, so that the layout stays
/// when the device is turned over.
class SafeAreaObserver : public SingletonComponent<SafeAreaObserver> {
 public:
  struct SafeArea {
    Vec2 inset;  ///< In canvas units.
    Vec2 ratio;  ///< Canvas units a pixel.
  };

  SafeAreaObserver();

  const SafeArea& SafeArea16x9() const { return _safeAreas[0]; }
  const SafeArea& SafeArea2x1() const { return _safeAreas[1]; }
  void AdjustmentSafeArea(SafeAreaSubscriber& subscriber) const;

 private:
  std::array<SafeArea, 2> _safeAreas;
};

/// Sizes the canvas on its node to one of the logical screens, for as long as it exists.
class CanvasScalerObserver : public Component {
 public:
  struct Options {
    bool is2x1Screen;
    /// Grow until the whole design width, or height, fits within the safe area.
    bool isSafeAreaWidth;
    bool isSafeAreaHeight;
  };

  explicit CanvasScalerObserver(Options options = {}) : _options(options) {}

  bool Is2x1Screen() const { return _options.is2x1Screen; }
  Vec2 CanvasSize() const { return LogicalScreen().Size(); }
  const SafeAreaObserver::SafeArea& GetSafeArea() const;

 private:
  void OnAttach() override;
  const ApplicationScreen& LogicalScreen() const;
  void UpdateCanvasSize();

  Options _options;
};

}  // namespace KELMO_APP::UI
