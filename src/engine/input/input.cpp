#include "engine/input/input.h"

#include <algorithm>

namespace engine {
namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

}  // namespace

Input::Input() : System(Phase::Input) {}

std::span<const Touch> Input::Touches() { return App::Get<Input>()._touches; }
bool Input::WasPressed(Key key) { return std::ranges::count(App::Get<Input>()._keys, key) > 0; }
bool Input::IsHeld(Key key) { return std::ranges::count(App::Get<Input>()._heldKeys, key) > 0; }
const std::string& Input::Typed() { return App::Get<Input>()._typed; }
void Input::SetMultiTouchEnabled(bool enabled) { App::Get<Input>()._multiTouch = enabled; }

void Input::Post(Touch touch) { App::Get<Input>()._postedTouches.push_back(touch); }
void Input::Post(Key key, bool isDown) { App::Get<Input>()._postedKeys.push_back({key, isDown}); }
void Input::PostText(std::string text) { App::Get<Input>()._postedText += text; }

void Input::OnFrame() {
  std::erase_if(_touches, IsOver);
  for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;
  std::erase_if(_postedTouches, [this](const Touch& posted) { return Admit(posted); });

  _keys.clear();
  std::vector<Key> waiting;
  std::erase_if(_postedKeys, [&](KeyChange change) { return Admit(change, waiting); });

  _typed = std::exchange(_postedText, {});
}

/// False when the event must wait for the next frame, so as not to hide a press or a release.
bool Input::Admit(const Touch& posted) {
  const auto touch = std::ranges::find(_touches, posted.id, &Touch::id);
  if (touch == _touches.end()) {
    const bool allowed = _multiTouch || std::ranges::all_of(_touches, IsOver);
    if (posted.phase == TouchPhase::Began && allowed) _touches.push_back(posted);
    return true;
  }
  if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
  if (posted.phase == TouchPhase::Began) {
    // Its release was lost.
    touch->phase = TouchPhase::Cancelled;
    return false;
  }
  *touch = posted;
  return true;
}

/// False when the change must wait for the next frame: a key shows one change a frame, in the order posted.
bool Input::Admit(KeyChange change, std::vector<Key>& waiting) {
  if (std::ranges::count(waiting, change.key) > 0 || std::ranges::count(_keys, change.key) > 0) {
    waiting.push_back(change.key);
    return false;
  }
  if (change.isDown) {
    _keys.push_back(change.key);
    if (std::ranges::count(_heldKeys, change.key) == 0) _heldKeys.push_back(change.key);
  } else {
    std::erase(_heldKeys, change.key);
  }
  return true;
}

void Input::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Their releases may never come.
  _heldKeys.clear();
  _postedTouches = _touches;
  for (Touch& touch : _postedTouches) touch.phase = TouchPhase::Cancelled;
}

}  // namespace engine
