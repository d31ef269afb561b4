#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The desktop window. It shows the `Screen`, scaled to fit, and turns the mouse, fingers and keys into `Input`.
class Window {
 public:
  /// Needs no `App` yet. Throws a one-line error when a font is missing or there is no display.
  Window(const std::string& title, Vec2 size);

  /// Runs the current app's frames until it quits or the window is closed. None run while the window is minimised.
  void Run();

 private:
  static constexpr std::int64_t Mouse = -1;

  bool IsDisplayAt60Hz() const;
  void Handle(const SDL_Event& event);
  void HandleWindow(int change);
  void HandleKey(const SDL_Event& event);
  void Point(std::int64_t pointer, std::uint32_t eventType, Vec2 inWindow);
  Vec2 ToScreen(Vec2 inWindow) const;
  Vec2 Size() const;

  std::shared_ptr<SDL_Window> _window;
  /// The mouse or finger that is down, by touch id.
  std::array<std::optional<std::int64_t>, 10> _pointers;
};

}  // namespace engine
