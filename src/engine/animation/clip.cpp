/*
 * Poses a tree of nodes from keyframe tables. `Play` undoes the former clip, finds the node of
 * each track and notes its present value, then shows time 0; `OnUpdate` moves the time, poses
 * again and raises the events it passed. `Read` and `Write` turn a channel into a property. Hooks
 * and event actions may play or stop a clip midway, so `OnUpdate` compares the clip it began with
 * to `_clip` before it goes on.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/graphics/image.h"

namespace engine {
namespace {

template <class T>
T& Require(Node& node) {
  if (T* component = node.Get<T>()) return *component;
  throw std::logic_error(fmt::format("a clip animates \"{}\", which draws nothing", node.Name()));
}

// Looks in the same order as `SetAlpha`, so that a rest value goes back to the component it came
// from.
float AlphaOf(Node& node) {
  if (const auto* group = node.Get<CanvasGroup>()) return group->Alpha();
  if (const auto* graphic = node.Get<Graphic>()) return graphic->GetColor().a;
  return Require<SpriteRenderer>(node).GetColor().a;
}

void SetAlpha(Node& node, float alpha) {
  if (auto* group = node.Get<CanvasGroup>()) {
    group->SetAlpha(alpha);
  } else if (auto* graphic = node.Get<Graphic>()) {
    graphic->SetAlpha(alpha);
  } else {
    auto& renderer = Require<SpriteRenderer>(node);
    renderer.SetColor(renderer.GetColor().WithAlpha(alpha));
  }
}

Sprite SpriteOf(Node& node) {
  const Image* image = node.Get<Image>();
  return image ? image->GetSprite() : Require<SpriteRenderer>(node).GetSprite();
}

void SetSprite(Node& node, const Sprite& sprite) {
  if (Image* image = node.Get<Image>()) {
    image->SetSprite(sprite);
  } else {
    Require<SpriteRenderer>(node).SetSprite(sprite);
  }
}

// Values travel as pairs so that an uneven scale can be put back; a channel of one figure has it in both halves.

// clang-format off
Vec2 Read(Node& node, Channel channel) {
  const auto both = [](float value) { return Vec2{value, value}; };
  switch (channel) {
    case Channel::X: case Channel::Y:                                return node.Position();
    case Channel::Scale: case Channel::ScaleX: case Channel::ScaleY: return node.Scale();
    case Channel::Rotation:                                          return both(node.Rotation());
    case Channel::Alpha:                                             return both(AlphaOf(node));
    case Channel::Active:                                            return both(node.IsActive() ? 1 : 0);
    case Channel::Sprite:                                            break;
  }
  return {};
}

void Write(Node& node, Channel channel, Vec2 value, const Sprite& sprite) {
  switch (channel) {
    case Channel::X:        node.SetX(value.x); break;
    case Channel::Y:        node.SetY(value.y); break;
    case Channel::Scale:    node.SetScale(value); break;
    case Channel::ScaleX:   node.SetScale({value.x, node.Scale().y}); break;
    case Channel::ScaleY:   node.SetScale({node.Scale().x, value.y}); break;
    case Channel::Rotation: node.SetRotation(value.x); break;
    case Channel::Alpha:    SetAlpha(node, value.x); break;
    case Channel::Active:   node.SetActive(value.x != 0); break;
    case Channel::Sprite:   SetSprite(node, sprite); break;
  }
}
// clang-format on

}  // namespace

// The key after `time` sets the ease. With keys (0, 0) and (0.2, 30, OutQuad), time 0.1 is half
// the way, eased to 0.75, which gives 22.5.
float ClipTrack::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.at(0).value;
  const Keyframe& last = *std::prev(next);
  if (next == keys.end() || channel == Channel::Active || channel == Channel::Sprite) return last.value;
  // `next` lies strictly after `time` and `last` does not, so the divisor is above zero even where
  // two keys share a time.
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void ClipPlayer::Play(std::shared_ptr<const Clip> clip) {
  // The bindings point into the old clip's tracks, so it must live until they are undone.
  const auto previous = std::exchange(_clip, nullptr);
  for (const Binding& binding : std::exchange(_bindings, {})) {
    if (binding.node) Write(*binding.node, binding.track->channel, binding.restValue, binding.restSprite);
  }

  // Built aside, so that a throw for a missing target leaves no half-bound clip behind.
  std::vector<Binding> bindings;
  for (const ClipTrack& track : clip->tracks) bindings.push_back(Bind(track));
  _bindings = std::move(bindings);
  _clip = std::move(clip);
  _time = 0;
  // Below zero, so that an event at time 0 still counts as not yet run.
  _raisedUntil = -1;
  Pose();
}

void ClipPlayer::Stop() {
  _bindings.clear();
  _clip = nullptr;
}

ClipPlayer::Binding ClipPlayer::Bind(const ClipTrack& track) const {
  Node* node = GetNode().Find(track.path);
  if (!node) throw std::logic_error(fmt::format("a clip animates \"{}\", which is not there", track.path));
  return {&track, node, Read(*node, track.channel), track.channel == Channel::Sprite ? SpriteOf(*node) : Sprite()};
}

void ClipPlayer::OnUpdate() {
  if (!IsPlaying()) return;
  const auto clip = _clip;
  const float reached = _time + Time::Delta() * _speed;
  // With length 0.4, a step to 0.41 wraps to 0.01: events up to 0.4 run first, then those from 0
  // to 0.01. A length of zero does not wrap, since `fmod` by zero gives no number.
  const bool wraps = clip->loop && clip->length > 0 && reached >= clip->length;
  _time = wraps ? std::fmod(reached, clip->length) : std::min(reached, clip->length);
  Pose();
  if (wraps && _clip == clip) {
    RaiseEvents(*clip, clip->length);
    _raisedUntil = -1;
  }
  if (_clip == clip) RaiseEvents(*clip, _time);
}

void ClipPlayer::Pose() {
  // Showing a node runs its hooks, which may play another clip.
  const auto clip = _clip;
  // Goes by index and asks for the size each time, since a hook may replace the bindings.
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Node* node = _bindings[i].node.Get();
    if (!node) continue;
    const ClipTrack& track = *_bindings[i].track;
    const float value = track.ValueAt(_time);
    const bool flips = track.channel == Channel::Sprite;
    Write(*node, track.channel, {value, value}, flips ? track.sprites.at(static_cast<std::size_t>(value)) : Sprite());
  }
}

void ClipPlayer::RaiseEvents(const Clip& clip, float until) {
  // Set before the actions run, so that an action that plays a clip keeps its reset to -1. The
  // span is open below: from 0.1 to 0.2, an event at 0.2 runs and one at 0.1 does not.
  const float after = std::exchange(_raisedUntil, until);
  for (const ClipEvent& event : clip.events) {
    if (event.time > after && event.time <= until) Guarded([&] { event.action(GetNode()); });
  }
}

}  // namespace engine
