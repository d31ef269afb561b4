/*
 * Fits the two design sizes to the device's screen. The throttle stores the screen in landscape
 * order and passes each design size to its ApplicationScreen, which keeps the design on one axis
 * and lengthens the other. Resize recomputes both screens before it publishes, so subscribers read
 * the new sizes.
 */
#include "framework/environment/application_screen.h"

#include "framework/environment/application_configurator.h"

namespace KELMO_APP::Environment {

void ApplicationScreen::UpdateSize(Vec2 gameSize) {
  const Vec2 physical = ApplicationScreenThrottle::ScreenSize();
  _gameSize = _size = gameSize;
  _magnification = physical / gameSize;
  if (IsRatioExpected()) return;
  if (IsHorizontal()) {
    // At 2400x1080 the 1136x640 design has magnifications of about 2.11 and 1.69, so the width
    // becomes 2400 / 1.6875, about 1422, and the height stays 640.
    _size.x = physical.x / _magnification.y;
  } else {
    _size.y = physical.y / _magnification.x;
  }
}

Vec2 ApplicationScreen::Ratio() const { return _size / ApplicationScreenThrottle::ScreenSize(); }

Vec2 ApplicationScreen::GetScreenRatio() const {
  if (IsRatioExpected()) return _ratio;
  const Vec2 physical = ApplicationScreenThrottle::ScreenSize();
  if (IsHorizontal()) return {physical.x * _ratio.y / physical.y, _ratio.y};
  return {_ratio.x, physical.y * _ratio.x / physical.x};
}

void ApplicationScreenThrottle::OnBoot() { Measured(); }

bool ApplicationScreenThrottle::Resize() {
  ApplicationScreenThrottle& throttle = Measured();
  if (!throttle.HasScreenSizeUpdated()) return false;
  throttle.SetScreenSize();
  throttle._resizeSubject.OnNext();
  return true;
}

bool ApplicationScreenThrottle::Is4x3Screen() { return ScreenRatio() <= 1.6f; }

ApplicationScreenThrottle& ApplicationScreenThrottle::Measured() {
  auto& throttle = App::Get<ApplicationScreenThrottle>();
  // HasScreenSizeUpdated must store the size before SetScreenSize runs: UpdateSize comes back here
  // through ScreenSize and would otherwise recurse without end.
  if (throttle._screenSize == Vec2{} && throttle.HasScreenSizeUpdated()) throttle.SetScreenSize();
  return throttle;
}

bool ApplicationScreenThrottle::HasScreenSizeUpdated() {
  const Vec2 size = Screen::Size();
  const Vec2 landscape{std::max(size.x, size.y), std::min(size.x, size.y)};
  // Stores as it compares, so a second call reports no change. Turning 2400x1080 to 1080x2400 is
  // no change either.
  return std::exchange(_screenSize, landscape) != landscape;
}

void ApplicationScreenThrottle::SetScreenSize() {
  _applicationScreens[0].UpdateSize(ApplicationConfigurator::ApplicationSizeRatioFor16x9);
  _applicationScreens[1].UpdateSize(ApplicationConfigurator::ApplicationSizeRatioFor2x1);
}

}  // namespace KELMO_APP::Environment
