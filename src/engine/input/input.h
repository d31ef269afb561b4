#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Screen pixels from the lower left corner.
  Vec2 position;
};

enum class Key { Back, Backspace, Enter };

/// The touches and keys of this frame. The window or the driver posts them; they show from the next frame on.
/// A press and release within one frame shows as a press, and the release follows a frame later.
class Input : public System {
 public:
  Input();

  static std::span<const Touch> Touches();
  static bool WasPressed(Key key);
  /// From the frame that shows its press until the frame that shows its release.
  static bool IsHeld(Key key);
  /// The text typed in this frame.
  static const std::string& Typed();
  /// While off, a touch that begins during another is ignored.
  static void SetMultiTouchEnabled(bool enabled);

  static void Post(Touch touch);
  static void Post(Key key, bool isDown = true);
  static void PostText(std::string text);

  void OnFrame() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct KeyChange {
    Key key;
    bool isDown;
  };

  bool Admit(const Touch& posted);
  bool Admit(KeyChange change, std::vector<Key>& waiting);

  std::vector<Touch> _touches;
  std::vector<Touch> _postedTouches;
  std::vector<Key> _keys;
  std::vector<Key> _heldKeys;
  std::vector<KeyChange> _postedKeys;
  std::string _typed;
  std::string _postedText;
  bool _multiTouch = true;
};

}  // namespace engine
