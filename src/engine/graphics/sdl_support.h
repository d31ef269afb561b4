#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

/// Keeps every library that is loaded now until the program ends. A graphics driver that is unloaded loses track of
/// its memory, which the leak checker would lay at our door.
void PinLoadedLibraries();

/// Starts SDL's video and opens a window; both end with the pointer. A hidden window needs no display, and a visible
/// one throws without.
std::shared_ptr<SDL_Window> OpenWindow(const char* title, int width, int height, bool visible);

}  // namespace engine
