/*
 * Runs the frame loop and translates SDL events into the engine's input. Each round waits for its
 * time, drains the event queue, steps the app, and then presents. Mouse and fingers share one path
 * through `Point`, which gives each pressed pointer a slot and converts its position to screen
 * units. Minimising pauses the app, and the loop then only handles events.
 */
#include "engine/window/window.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl_support.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/input/wheel.h"
#include "engine/window/frame_pacer.h"

namespace engine {
namespace {

constexpr int PausedPollMs = 100;

TouchPhase PhaseOf(std::uint32_t eventType) {
  if (eventType == SDL_MOUSEBUTTONDOWN || eventType == SDL_FINGERDOWN) return TouchPhase::Began;
  return eventType == SDL_MOUSEBUTTONUP || eventType == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

// Runs after the step, so what the frame asked for takes effect at once. Text input is only
// switched when its state differs.
void SyncDesktop() {
  if (Keyboard::IsTypingEnabled() != static_cast<bool>(SDL_IsTextInputActive())) {
    Keyboard::IsTypingEnabled() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  Screen::IsSleepAllowed() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace

Window::Window(const std::string& title, Vec2 size) {
  // Comes first, so that a missing font fails before a window opens.
  Fonts::RequireInstalled();
  _window = OpenWindow(title.c_str(), static_cast<int>(size.x), static_cast<int>(size.y), true);
  SDL_SetWindowMinimumSize(_window.get(), static_cast<int>(size.x / 4), static_cast<int>(size.y / 4));
}

void Window::Run() {
  App& app = App::Current();
  const bool displayPaces = IsDisplayAt60Hz();
  Renderer& renderer = App::Provide<Renderer>(_window, displayPaces);
  FramePacer pacer;
  while (!app.IsQuitting()) {
    // The wait comes first, so that the frame works with the freshest input.
    pacer.Wait(displayPaces);
    // Sleeps until an event arrives or the time is up. With a null pointer SDL leaves the event in
    // the queue, for the loop below to take.
    if (app.IsPaused()) SDL_WaitEventTimeout(nullptr, PausedPollMs);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (app.IsPaused()) continue;

    app.Step(pacer.Measure(FramePacer::Clock::now()));
    SyncDesktop();
    renderer.Present();
  }
  App::Forget<Renderer>();
}

bool Window::IsDisplayAt60Hz() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
  // SDL gives whole numbers, so a 59.94 Hz display may report 59. If the query fails, the rate
  // stays 0 and the pacer keeps the time.
  return mode.refresh_rate == 59 || mode.refresh_rate == 60;
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return App::Current().Quit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_TEXTINPUT:
      return Input::PostText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // The half moves the point from the pixel's corner to its centre.
      return Point(Mouse, event.type, {event.button.x + 0.5f, event.button.y + 0.5f});
    case SDL_MOUSEMOTION:
      return Point(Mouse, event.type, {event.motion.x + 0.5f, event.motion.y + 0.5f});
    case SDL_MOUSEWHEEL:
      if (event.wheel.y == 0) return;
      return WheelArea::Post(-event.wheel.y, ToScreen({event.wheel.mouseX + 0.5f, event.wheel.mouseY + 0.5f}));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // Touchpads send finger events as well, but their positions are not places in the window.
      // Finger coordinates run from 0 to 1, hence the scaling by the size.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
      return Point(event.tfinger.fingerId, event.type, Vec2{event.tfinger.x, event.tfinger.y} * Size());
  }
}

void Window::HandleWindow(int change) {
  App& app = App::Current();
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
      // Frees all slots, so a later move or release of these pointers finds none and is ignored.
      _pointers = {};
      return app.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return app.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return app.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return app.SetFocused(false);
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const SDL_Keycode code = event.key.keysym.sym;
  const std::string name = SDL_GetKeyName(code);
  // A key without a name does not survive the round trip through its name, and is dropped.
  const bool isKnown = SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
  // Repeats are ignored except for backspace, so that holding it keeps deleting.
  if (isKnown && (!event.key.repeat || code == SDLK_BACKSPACE)) Keyboard::Post({name, event.type == SDL_KEYDOWN});
}

// The slot's index is the touch number that the input sees. If pointers 7 and 9 hold slots 0 and 1
// and 7 lifts, the next press takes 0 while 9 keeps 1. A mouse that moves with no button down has
// no slot and posts nothing, nor does a press when all ten are taken.
void Window::Point(std::int64_t pointer, std::uint32_t eventType, Vec2 inWindow) {
  const TouchPhase phase = PhaseOf(eventType);
  auto slot = std::ranges::find(_pointers, pointer);
  if (slot == _pointers.end() && phase == TouchPhase::Began) slot = std::ranges::find_if(_pointers, std::logical_not());
  if (slot == _pointers.end()) return;
  *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(pointer);

  Input::Post({static_cast<int>(slot - _pointers.begin()), phase, ToScreen(inWindow)});
}

// Window y runs downwards and screen y upwards. In a window of 1000 by 600 with a box of 800 by
// 600 at (100, 0) and a screen of 1600 by 1200, (500, 150) becomes (800, 900). Points on the bars
// fall outside the screen's range.
Vec2 Window::ToScreen(Vec2 inWindow) const {
  const Rect box = Letterbox(Size());
  return (Vec2{inWindow.x, Size().y - inWindow.y} - box.Min()) / box.Size() * Screen::Size();
}

Vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
