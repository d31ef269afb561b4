#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

/// Graphics drivers never free some of what they allocate at their start. While one of these exists, the leak
/// checker looks away.
struct DriverStartScope {
  DriverStartScope();
  ~DriverStartScope();
};

/// Starts SDL's video and opens a window; both end with the pointer. A hidden window needs no display, and a visible
/// one throws without.
std::shared_ptr<SDL_Window> OpenWindow(const char* title, int width, int height, bool visible);

}  // namespace engine
