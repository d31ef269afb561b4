#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// What a track changes. `Alpha` goes to the node's group, else to its graphic or sprite renderer. `Active` (0 or 1)
/// and `Sprite` (an index into the track's sprites) jump from key to key.
enum class Channel { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Active, Sprite };

struct Keyframe {
  float time = 0;
  float value = 0;
  /// The way from the previous key to this one.
  Ease ease = Ease::Linear;
};

/// One property of the node at `path` below the player's ("" is that node itself), with its keys in order of time.
struct ClipTrack {
  std::string path;
  Channel channel = Channel::X;
  std::vector<Keyframe> keys;
  std::vector<Sprite> sprites = {};

  float ValueAt(float time) const;
};

/// Runs, with the player's node, each time the clip passes its time.
struct ClipEvent {
  float time = 0;
  std::function<void(Node&)> action;
};

/// A named keyframe animation, written as a table:
///
///     Clip{.name = "Hop", .length = 0.4f, .loop = true,
///          .tracks = {{"Body", Channel::Y, {{0, 0}, {0.2f, 30, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}}}}}
struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks = {};
  std::vector<ClipEvent> events = {};
};

/// Plays one clip at a time on its node, while it is live. A clip that has ended leaves its last pose.
class ClipPlayer : public Component {
 public:
  /// Shows the first pose at once, after undoing what the previous clip changed. Throws when a track has no target.
  void Play(std::shared_ptr<const Clip> clip);
  /// Leaves the present pose for good.
  void Stop();
  bool IsPlaying() const { return _clip && (_clip->loop || _time < _clip->length); }
  void SetSpeed(float speed) { _speed = speed; }

 protected:
  void OnUpdate() override;

 private:
  /// A track's target, and what it was like before the clip.
  struct Binding {
    const ClipTrack* track;
    Ref<Node> node;
    Vec2 restValue;
    Sprite restSprite;
  };

  Binding Bind(const ClipTrack& track) const;
  void Pose();
  void RaiseEvents(const Clip& clip, float until);

  std::shared_ptr<const Clip> _clip;
  std::vector<Binding> _bindings;
  float _time = 0;
  float _speed = 1;
  /// Events up to this time have run in the present loop.
  float _raisedUntil = -1;
};

}  // namespace engine
