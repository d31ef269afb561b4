/*
 * Runs one decoded animation. Call and SetLabel send playheads to labels or spawn instances,
 * Advance moves their times on by one step, and Draw walks the clips recursively, combines each
 * layer's pose with its parent's and hands a quad for each visible picture to the renderer. A
 * nested clip takes its time from its parent or from an entry in _playheads, whose last one is the
 * root. Indexes in the animation are used unchecked, so it must be sound beforehand.
 */
#include "vimlo/playback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vimlo {
namespace {

constexpr float Radians = std::numbers::pi_v<float> / 180;
constexpr float MaxSpeed = 1000;

// Maps the share of time between two keys, from 0 to 1, to a share of the way. Back overshoots
// before it settles: at 0.5 it gives 1 - 0.25 * -0.35, about 1.09. Jump stays at 0, so the new
// pose appears only when its key's time comes.
float Eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left;
    case Ease::Both:
      return t * t * (3 - 2 * t);
    case Ease::Back:
      return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::Jump:
      return 0;
    default:
      return t;
  }
}

Pose PoseAt(const std::vector<Key>& keys, float time) {
  // Finds the first key strictly later than `time`, so the divisor below is positive even where
  // keys share a time. Keys must be sorted and not empty. With x at 0 for time 0 and at 100 for
  // time 10, time 2.5 gives 25 if linear and 6.25 with Ease::In.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->pose;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.pose;
  const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
  Pose pose;
  std::ranges::transform(last.pose, next->pose, pose.begin(), [&](float a, float b) { return a + (b - a) * share; });
  return pose;
}

/// `child`, given within `parent`, in the parent's own surroundings. Quads are never sheared.
Pose Within(const Pose& parent, const Pose& child) {
  const float x = child[X] * parent[ScaleX], y = child[Y] * parent[ScaleY];
  const float sine = std::sin(parent[Rotation] * Radians), cosine = std::cos(parent[Rotation] * Radians);
  const bool isMirrored = parent[ScaleX] * parent[ScaleY] < 0;
  Pose pose;
  std::ranges::transform(parent, child, pose.begin(), std::multiplies());
  pose[X] = parent[X] + x * cosine - y * sine;
  pose[Y] = parent[Y] + x * sine + y * cosine;
  pose[Rotation] = parent[Rotation] + (isMirrored ? -child[Rotation] : child[Rotation]);
  return pose;
}

Pose Shifted(float x, float y) {
  Pose pose = RestPose;
  pose[X] = x;
  pose[Y] = y;
  return pose;
}

}  // namespace

void Playback::Playhead::Goto(int target) {
  // `label` moves on by itself in Advance while `state` stays, so Perform can tell that a repeated
  // 'goto' asks for nothing new.
  state = label = target;
  time = clip->labels[label].from;
}

void Playback::Playhead::Advance(float step) {
  const Label& current = clip->labels[label];
  time += step;
  if (time < current.to) return;
  if (current.next == None) {
    time = current.to;
    return;
  }
  label = current.next;
  const Label& next = clip->labels[label];
  // Carries the overshoot into the next label and wraps it there: reaching 15 when the end was 10,
  // with a next label from 20 to 24, lands on 21.
  time = next.from + std::fmod(time - current.to, next.to - next.from);
}

Playback::Playback(Animation animation, int group, float x, float y)
    : _animation(std::move(animation)), _group(group), _origin(Shifted(x, y)) {
  for (const int clip : _animation.playheads) {
    // A first label that stops is a state to rest in, not a movement to open with.
    const Label& first = _animation.clips[clip].labels.front();
    // Points into _animation.clips, so that vector must not change afterwards, and a copied
    // Playback would still point into the one it was copied from.
    _playheads.push_back({.clip = &_animation.clips[clip], .time = first.next == None ? first.to : first.from});
  }
  _instances.reserve(MaxInstances);
}

void Playback::Advance() {
  const float step = _speed / _animation.framesPerUnit;
  for (Playhead& playhead : _playheads) playhead.Advance(step);
  for (Instance& instance : _instances) instance.time += step;
  std::erase_if(_instances, [](const Instance& instance) { return instance.time >= instance.clip->length; });
}

void Playback::SetSpeed(float speed) { _speed = speed > 0 ? std::min(speed, MaxSpeed) : 0; }

void Playback::SetLabel(std::string_view name) {
  Playhead& root = _playheads.back();
  const auto& labels = root.clip->labels;
  const auto label = std::ranges::find(labels, name, &Label::name);
  // The empty name is kept out since it would match the nameless label. Unlike a 'goto' action,
  // this restarts the label even if it was the last one asked for.
  if (label != labels.end() && !name.empty()) root.Goto(static_cast<int>(label - labels.begin()));
}

int Playback::Call(std::string_view function, int argument) {
  int changes = 0;
  for (const Action& action : _animation.actions) {
    if (action.function == function && argument >= action.least && argument <= action.most) {
      changes += Perform(action, argument);
    }
  }
  return changes;
}

bool Playback::Perform(const Action& action, int argument) {
  if (action.verb == Verb::Limit) {
    _instanceLimit = std::clamp(argument, 0, MaxInstances);
  } else if (action.verb == Verb::Spawn && std::ssize(_instances) < _instanceLimit) {
    _instances.push_back({&_animation.clips[action.target]});
  } else if (action.verb == Verb::Goto && _playheads[action.target].state != action.label) {
    _playheads[action.target].Goto(action.label);
  } else {
    return false;
  }
  return true;
}

void Playback::Draw(const Renderer& renderer) const {
  DrawClip(*_playheads.back().clip, _playheads.back().time, _origin, false, renderer);
  for (const Instance& instance : _instances) DrawClip(*instance.clip, instance.time, _origin, false, renderer);
}

void Playback::DrawClip(const Clip& clip, float time, const Pose& parent, bool isAdditive,
                        const Renderer& renderer) const {
  for (const Layer& layer : clip.layers) {
    const Pose own = PoseAt(layer.keys, time);
    if (own[Alpha] <= 0) continue;
    const Pose pose = Within(parent, Within(layer.placement, own));
    if (layer.clip == None) {
      renderer(Quad(layer.picture, pose, isAdditive || layer.isAdditive));
    } else {
      DrawClip(_animation.clips[layer.clip], InnerTime(layer, time), pose, isAdditive || layer.isAdditive, renderer);
    }
  }
}

float Playback::InnerTime(const Layer& layer, float time) const {
  if (layer.playhead != None) {
    time = _playheads[layer.playhead].time;
    // Wrapping would turn a playhead that rests at the clip's very end back to 0, so an unshifted
    // time is returned as it is.
    if (layer.phase == 0) return time;
  }
  const float length = _animation.clips[layer.clip].length;
  const float wrapped = std::fmod(time + layer.phase, length);
  // fmod keeps the sign: time 2 with phase -5 in a length of 10 gives -3, which becomes 7.
  return wrapped < 0 ? wrapped + length : wrapped;
}

VimloObjectParameter Playback::Quad(int picture, const Pose& pose, bool isAdditive) const {
  const Picture& source = _animation.pictures[picture];
  // The pose places the pivot, but the quad is built around its centre. Going through Within turns
  // and scales the offset between them too.
  const Pose centre = Within(pose, Shifted(source.width / 2 - source.pivotX, source.height / 2 - source.pivotY));
  const auto level = [&](Channel channel) { return 255 * std::clamp(pose[channel], 0.0f, 1.0f); };

  // The stage reads a quad's size from its corners and its turn from the matrix; a banner, its size from the matrix.
  float right = source.width / 2, top = source.height / 2;
  VimloMatrix matrix{pose[ScaleX], 0, centre[X], 0, pose[ScaleY], centre[Y]};
  if (!_animation.isBanner) {
    const float sine = std::sin(pose[Rotation] * Radians), cosine = std::cos(pose[Rotation] * Radians);
    matrix = {cosine, sine, centre[X], -sine, cosine, centre[Y]};
    right *= pose[ScaleX];
    top *= pose[ScaleY];
  }
  return {.groupId = _group,
          .textureId = picture,
          .matrix = matrix,
          .vertices = {{-right, top}, {-right, -top}, {right, top}, {right, -top}},
          .color = {level(Alpha), level(Red), level(Green), level(Blue)},
          .blendMode = isAdditive};
}

}  // namespace vimlo
