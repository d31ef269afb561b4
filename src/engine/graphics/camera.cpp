/*
 * Keeps the screen's measures and the camera in instances shared through the app, and derives the
 * transform from world units to pixels from both.
 */
#include "engine/graphics/camera.h"

#include "engine/core/app.h"

namespace engine {

Vec2 Screen::Size() { return App::Get<Screen>()._size; }

void Screen::SetSize(Vec2 size) {
  App::Get<Screen>()._size = size;
  SetSafeArea({0, 0, size.x, size.y});
}

Rect Screen::SafeArea() { return App::Get<Screen>()._safeArea; }
void Screen::SetSafeArea(Rect area) { App::Get<Screen>()._safeArea = area; }
bool Screen::IsSleepAllowed() { return App::Get<Screen>()._sleepAllowed; }
void Screen::SetSleepAllowed(bool allowed) { App::Get<Screen>()._sleepAllowed = allowed; }

Camera& Camera::Main() { return App::Get<Camera>(); }

Affine Camera::WorldToScreen() const {
  const Vec2 screen = Screen::Size();
  // A screen 1280 pixels high with a half height of 320 gives 2 pixels a unit.
  const float scale = screen.y / (2 * _orthographicSize);
  return {{scale, 0}, {0, scale}, screen / 2};
}

}  // namespace engine
