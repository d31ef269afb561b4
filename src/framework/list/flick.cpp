/*
 * Reports a sideways swipe of the first touch as -1 or +1. A touch that begins inside the target
 * arms `_startX`, moves are measured from there, and the end of the touch or disabling the
 * component disarms it.
 */
#include "framework/list/flick.h"

#include "framework/environment/application_screen.h"

namespace KELMO_APP::UI::Flick {

void Flick::OnUpdate() {
  if (Input::Touches().empty()) return;
  const Touch touch = Input::Touches().front();
  const Vec2 point = ToCanvas(touch.position);
  const Rect area = (_target ? *_target : GetNode()).LocalRect();
  const bool withinWidth = area.x < point.x && point.x < area.width && point.x < -area.x;

  if (touch.phase == TouchPhase::Began) {
    const bool inside = withinWidth && area.y < point.y && point.y < area.height;
    _startX = inside ? std::optional(point.x) : std::nullopt;
  } else if (touch.phase == TouchPhase::Ended) {
    _startX.reset();
  } else if (touch.phase == TouchPhase::Moved && _startX && withinWidth) {
    const float travelled = point.x - *_startX;
    if (std::abs(travelled) <= FlickDistance) return;
    // Disarmed before the event goes out, so further moves of this touch report nothing.
    _startX.reset();
    _flickSubject.OnNext(travelled > 0 ? 1 : -1);
  }
}

Vec2 Flick::ToCanvas(Vec2 pixel) const {
  const Vec2 size = _canvas ? _canvas->Size() : ApplicationScreenThrottle::ScreenRatioFor16x9().Size();
  // Pixels are counted from the screen's centre, then scaled: on a screen 1000 wide with a canvas
  // of 500, pixel 750 becomes 125.
  return (pixel - Screen::Size() / 2) * (size / Screen::Size());
}

}  // namespace KELMO_APP::UI::Flick
