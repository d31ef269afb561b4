/*
 * While enabled, turns the named keys into touches at fixed points, each key with its own touch
 * id. Text typing is off meanwhile.
 */
#include "platform/drum_keys.h"

#include "engine/input/input.h"

namespace platform {

using namespace engine;

void DrumKeys::OnEnable() {
  Keyboard::SetTypingEnabled(false);
  Keyboard::Events().Subscribe(*this, [this](const KeyEvent& event) {
    const auto name = std::ranges::find(Names, event.name);
    if (name != Names.end()) SetHeld(name - Names.begin(), event.isDown);
  });
}

void DrumKeys::OnDisable() {
  Keyboard::SetTypingEnabled(true);
  StopActivities();
  // Releases held keys, so no touch is left without its end.
  for (std::size_t key = 0; key < _held.size(); ++key) SetHeld(key, false);
}

void DrumKeys::SetHeld(std::size_t key, bool held) {
  // A repeated report of the same state posts nothing.
  if (std::exchange(_held[key], held) == held) return;
  Input::Post({FirstTouchId + static_cast<int>(key), held ? TouchPhase::Began : TouchPhase::Ended, _points[key]});
}

}  // namespace platform
