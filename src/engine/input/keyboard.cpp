/*
 * Looks up keys by name in SDL, passes those in the table on to Input and then publishes each as
 * an event.
 */
#include "engine/input/keyboard.h"

#include <SDL_keyboard.h>

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> Keys[] = {{SDLK_ESCAPE, Key::Back},
                                                {SDLK_AC_BACK, Key::Back},
                                                {SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_RETURN, Key::Enter},
                                                {SDLK_KP_ENTER, Key::Enter}};

}  // namespace

void Keyboard::Post(KeyEvent event) {
  const SDL_Keycode code = SDL_GetKeyFromName(event.name.c_str());
  if (code == SDLK_UNKNOWN) throw std::invalid_argument("there is no key \"" + event.name + "\"");
  // SDL's lookup ignores case, so subscribers get its own spelling instead: "escape" arrives as
  // "Escape".
  event.name = SDL_GetKeyName(code);
  for (const auto& [keycode, key] : Keys) {
    if (code == keycode) Input::Post(key, event.isDown);
  }
  // Input holds the key by now, so what a subscriber posts there queues behind it.
  App::Get<Keyboard>()._events.OnNext(event);
}

void Keyboard::Strike(const std::string& name) {
  Post({name, true});
  Post({name, false});
}

}  // namespace engine
