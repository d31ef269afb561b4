#pragma once

#include <array>
#include <cstdint>
#include <msgpack.hpp>
#include <span>
#include <string>
#include <vector>

namespace vimlo {

/// What a key sets. Rotation is in degrees, clockwise; alpha and the colours run from 0 to 1.
enum Channel { X, Y, ScaleX, ScaleY, Rotation, Alpha, Red, Green, Blue, ChannelCount };
using Pose = std::array<float, ChannelCount>;
constexpr Pose RestPose{0, 0, 1, 1, 0, 1, 1, 1, 1};

/// How a key is approached from the one before.
enum class Ease : int { Linear, In, Out, Both, Back, Jump };
enum class Verb : int { Goto, Spawn, Limit };

/// Stands where an index names nothing.
constexpr int None = -1;

}  // namespace vimlo

MSGPACK_ADD_ENUM(vimlo::Ease);
MSGPACK_ADD_ENUM(vimlo::Verb);

namespace vimlo {

struct Picture {
  float width = 0, height = 0;
  float pivotX = 0, pivotY = 0;  ///< From its top left.
  MSGPACK_DEFINE(width, height, pivotX, pivotY)
};

struct Key {
  float time = 0;
  Pose pose = RestPose;
  Ease ease = Ease::Linear;
  MSGPACK_DEFINE(time, pose, ease)
};

/// A picture or an earlier clip, moved by keys.
struct Layer {
  int picture = None, clip = None;
  int playhead = None;  ///< Without one, the clip follows its parent's time.
  float phase = 0;
  bool isAdditive = false;
  Pose placement = RestPose;  ///< Applied after the keys; it sets copies apart.
  std::vector<Key> keys;
  MSGPACK_DEFINE(picture, clip, playhead, phase, isAdditive, placement, keys)
};

/// A stretch of a clip, and the label that follows it; with None it stops at its end.
struct Label {
  std::string name;
  float from = 0, to = 0;
  int next = None;
  MSGPACK_DEFINE(name, from, to, next)
};

struct Clip {
  float length = 0;
  std::vector<Label> labels;
  std::vector<Layer> layers;
  MSGPACK_DEFINE(length, labels, layers)
};

/// What a function does when its argument lies in a range.
struct Action {
  std::string function;
  int least = 0, most = 0;
  Verb verb = Verb::Goto;
  int target = None;  ///< The playhead to send to `label`, or the clip to spawn.
  int label = None;
  MSGPACK_DEFINE(function, least, most, verb, target, label)
};

/// A compiled animation.
struct Animation {
  float framesPerUnit = 1;
  bool isBanner = false;
  std::vector<Picture> pictures;
  std::vector<Clip> clips;
  std::vector<int> playheads;  ///< The clip that each one runs. The last is the animation's own.
  std::vector<Action> actions;
  MSGPACK_DEFINE(framesPerUnit, isBanner, pictures, clips, playheads, actions)

  /// Both throw FormatError unless the animation is sound.
  static Animation Decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> Encode() const;
};

}  // namespace vimlo
