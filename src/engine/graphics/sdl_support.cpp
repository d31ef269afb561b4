/*
 * Opens SDL windows, visible or hidden, and ties SDL's video to their lifetime. `OpenWindow`
 * checks for a display before and after starting video, since SDL may settle for a driver that
 * shows nothing. Each failure after a successful start stops video again before it throws.
 */
#include "engine/graphics/sdl_support.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

/// SDL never closes its D-Bus connection.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }

namespace engine {
namespace {

constexpr const char* NoDisplay = "there is no display to open the window on";

/// Asked first, because SDL's search for a display prints complaints of its own.
bool NamesADisplay() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, [](const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as missing.
    return value && *value;
  });
}

/// Left to itself, SDL falls back on a driver that shows nothing.
bool HasDisplay() {
  // The driver's name is null until video has started, so this may only be asked after a
  // successful start. A driver named in the environment is accepted as it is.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return std::getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

void PinLoadedLibraries() {
  std::vector<std::string> names;
  const auto collect = [](dl_phdr_info* library, std::size_t, void* into) {
    static_cast<std::vector<std::string>*>(into)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(collect, &names);
  // `RTLD_NOLOAD` loads nothing new and only finds what is there; `RTLD_NODELETE` marks it to
  // stay.
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

std::shared_ptr<SDL_Window> OpenWindow(const char* title, int width, int height, bool visible) {
  if (visible && !NamesADisplay()) throw std::runtime_error(NoDisplay);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Override priority is needed to win over `SDL_VIDEODRIVER` in the environment. The reset below
  // keeps the choice from reaching a window opened later.
  if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (visible && !(started && HasDisplay())) {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(NoDisplay);
  }

  const Uint32 flags =
      SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
  SDL_Window* window =
      started ? SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags) : nullptr;
  if (!window) {
    // Copied before video is stopped, which could replace SDL's message.
    const std::string reason = SDL_GetError();
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
  }
  PinLoadedLibraries();
  // SDL counts the starts of a subsystem, so this ends only the one made for this window.
  return {window, [](SDL_Window* opened) {
            SDL_DestroyWindow(opened);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
          }};
}

}  // namespace engine
