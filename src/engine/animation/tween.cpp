/*
 * Moves properties over time. A `Timeline` turns a time into a loop and a progress from 0 to 1,
 * and its subclasses apply that progress: `Change` to a value it reads at the first step,
 * `SequenceTimeline` to its member timelines. `TweenPlayer` keeps the timelines and advances the
 * playing ones once a frame, except nested ones, which their sequence moves. A `Tween` is only a
 * weak handle, locked anew for each call. Callbacks may kill or restart the tween that runs them,
 * so a step checks its pass number after calling out.
 */
#include "engine/animation/tween.h"

#include <numbers>
#include <optional>
#include <ranges>

#include "engine/core/app.h"
#include "engine/graphics/image.h"

namespace engine {
namespace {

/// Sums of frame times fall a hair short of round figures; 0.2 s must still take 12 frames, not 13.
constexpr double TimeTolerance = 1e-5;

// Four parabolas that meet at height 1: at t = 4/11 the first gives 7.5625 * 16/121 = 1, and the
// second gives 7.5625 * 4/121 + 0.75 = 1 as well.
float Bounce(float t) {
  constexpr float Gravity = 7.5625f;
  const auto arc = [&](float middle, float low) { return Gravity * (t - middle) * (t - middle) + low; };
  if (t < 4 / 11.f) return arc(0, 0);
  if (t < 8 / 11.f) return arc(6 / 11.f, 0.75f);
  if (t < 10 / 11.f) return arc(9 / 11.f, 0.9375f);
  return arc(10.5f / 11, 0.984375f);
}

}  // namespace

// Mostly the In curves are spelled out; Out is the same curve turned about, and InOut joins both
// at half size. OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375; InOutQuad at 0.75 is 1 - 0.25 / 2 =
// 0.875.
float Eased(Ease ease, float t) {
  // The ends are exact, which callers rely on when they compare the progress with 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const auto out = [t](Ease in) { return 1 - Eased(in, 1 - t); };
  const auto inOut = [t](Ease in) { return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2; };
  constexpr float Overshoot = 1.70158f;
  switch (ease) {
      // clang-format off
    case Ease::Linear:    return t;
    case Ease::InSine:    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Ease::OutSine:   return out(Ease::InSine);
    case Ease::InOutSine: return inOut(Ease::InSine);
    case Ease::InQuad:    return t * t;
    case Ease::OutQuad:   return out(Ease::InQuad);
    case Ease::InOutQuad: return inOut(Ease::InQuad);
    case Ease::InCubic:   return t * t * t;
    case Ease::OutCubic:  return out(Ease::InCubic);
    case Ease::InQuart:   return t * t * t * t;
    case Ease::OutQuart:  return out(Ease::InQuart);
    case Ease::InCirc:    return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:   return out(Ease::InCirc);
    // Dips below zero first: at 0.5 it gives about -0.088. Whatever takes the progress must bear
    // values outside 0 to 1.
    case Ease::InBack:    return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::OutBack:   return out(Ease::InBack);
    case Ease::OutBounce: return Bounce(t);
      // clang-format on
  }
  return t;
}

/// What a `Tween` is a handle on: the delay, loops and callbacks around a change that goes from 0 to 1.
class detail::Timeline : public Activity {
 public:
  float length = 0;
  float delay = 0;
  // `Tween::Forever` has no end; other counts below 1 play as a single pass.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<float(float)> curve;
  std::shared_ptr<Action> onStart;
  std::shared_ptr<Action> onComplete;
  bool autoKill = true;
  bool playing = true;
  /// A sequence moves it, instead of the frame loop.
  bool nested = false;

  bool IsComplete() const { return _complete; }
  bool HasStarted() const { return _started; }
  double Duration() const { return static_cast<double>(length) * std::max(loops, 1); }

  void Advance(double seconds) { GoTo(_time + seconds); }

  /// Shows the state at that time from the start of the delay, running the callbacks on the way there.
  void GoTo(double time) {
    // Also reached when a sequence runs backwards past this tween's beginning, which then takes
    // its starting value again. `Rewind` clears the time, so it is set afterwards.
    if (time < delay - TimeTolerance) {
      if (_started) Rewind();
      _time = time;
      return;
    }
    _time = time;
    const int pass = _pass;
    if (!std::exchange(_started, true)) Notify(onStart);

    // With delay 0.2, length 0.5 and two loops, time 0.9 has played 0.7: loop 1, progress 0.4. At
    // 1.2 it is done, and the loop stays at 1 so that the end is shown and not the start of a
    // third pass.
    const double played = std::max(time - delay, 0.0);
    const bool done = loops != Tween::Forever && played >= Duration() - TimeTolerance;
    const int loop = done ? std::max(loops, 1) - 1 : length > 0 ? static_cast<int>(played / length) : 0;
    while (_loop < loop && IsStill(pass)) FinishLoop(pass);
    if (!IsStill(pass)) return;
    _loop = loop;
    Show(done || length <= 0 ? 1 : static_cast<float>(played / length - loop));
    // `_complete` turns true once per run, so staying at the end does not call `onComplete` again.
    // Moving back before the end clears it.
    if (!IsStill(pass) || std::exchange(_complete, done) || !done) return;

    // Cleared before the callback: a restart from within it sets `playing` again, and the new pass
    // number keeps the next line from stopping the tween.
    playing = false;
    Notify(onComplete);
    // A nested timeline stays alive after its end, since its sequence may loop or run backwards.
    if (IsStill(pass) && autoKill && !nested) Stop();
  }

  void Rewind() {
    // Ends whatever step is under way further up the stack, as `IsStill` fails there from now on.
    ++_pass;
    // A tween that has not started must not be reset, because applying 0 would make it read its
    // starting value too early.
    if (_started && IsRunning()) Reset();
    _time = 0;
    _loop = 0;
    _started = _complete = false;
  }

 protected:
  virtual void Apply(float /*progress*/) {}
  virtual void Reset() { Apply(0); }

  /// A callback may kill or restart the tween that called it; the step that was under way then ends.
  int Pass() const { return _pass; }
  bool IsStill(int pass) const { return IsRunning() && _pass == pass; }

 private:
  // Held by value, since a callback may replace itself.
  static void Notify(std::shared_ptr<Action> action) {
    if (action && *action) Guarded(*action);
  }

  void Show(float t) {
    // Mirrored before the curve, so an odd pass retraces the way of the even one: 0.25 of the way
    // back shows what 0.75 showed on the way there.
    if (loopType == LoopType::Yoyo && _loop % 2 == 1) t = 1 - t;
    Apply(curve ? curve(t) : t);
  }

  // Shows the end of a loop even when one long frame jumps over it, so that a sequence brings its
  // members to their ends before the next loop. A Yoyo loop needs no reset, as it turns round
  // where it is.
  void FinishLoop(int pass) {
    Show(1);
    if (!IsStill(pass)) return;
    ++_loop;
    if (loopType == LoopType::Restart) Reset();
  }

  // Counts from the start of the delay, and is negative for a sequence member whose turn has not
  // come.
  double _time = 0;
  int _loop = 0;
  int _pass = 0;
  bool _started = false;
  bool _complete = false;
};

namespace {

using detail::Timeline;

class TweenPlayer : public System {
 public:
  TweenPlayer() : System(Phase::Tweens) {}

  // The returned handle is weak, so the list is what holds the timeline from frame to frame.
  static Tween Add(Object& owner, const std::shared_ptr<Timeline>& timeline) {
    owner.Adopt(timeline);
    App::Get<TweenPlayer>()._timelines.push_back(timeline);
    return Tween(timeline);
  }

  void OnFrame() override {
    // What a callback starts has its first step in the next frame.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) Step(*_timelines[i]);
    // Nested timelines leave the list here, since their sequence holds them.
    std::erase_if(_timelines, [](const auto& timeline) { return !timeline->IsRunning() || timeline->nested; });
  }

 private:
  static void Step(Timeline& timeline) {
    if (!timeline.IsRunning() || !timeline.playing || timeline.nested) return;
    try {
      timeline.Advance(Time::Delta());
    } catch (...) {
      // A tween whose getter, setter or curve throws is stopped, so that it does not fail anew
      // each frame; the others go on.
      timeline.Stop();
      ReportError(std::current_exception());
    }
  }

  std::vector<std::shared_ptr<Timeline>> _timelines;
};

/// Reads a starting value once, and from then on hands it to `write` with the progress.
template <class Read, class Write>
class Change : public Timeline {
 public:
  Change(Read read, Write write) : _read(std::move(read)), _write(std::move(write)) {}

 private:
  void Apply(float progress) override {
    // Read at the first step, so a delayed or appended tween starts from where the property is by
    // then. It is kept through `Rewind`, which is why a restart goes back to the first value.
    if (!_from) _from = _read();
    _write(*_from, progress);
  }

  Read _read;
  Write _write;
  std::optional<std::invoke_result_t<Read>> _from;
};

template <class Read, class Write>
Tween StartChange(Object& owner, float seconds, Read read, Write write) {
  const auto change = std::make_shared<Change<Read, Write>>(std::move(read), std::move(write));
  // A negative time counts as zero, and such a change reaches its end in its first step.
  change->length = std::max(seconds, 0.f);
  return TweenPlayer::Add(owner, change).SetEase(Ease::OutQuad);
}

/// Takes a property of the target, which owns the tween, to a value.
template <class Target, class T, class Get, class Set>
Tween To(Target& target, T to, float seconds, Get get, Set set) {
  // At exactly 1 the target value itself is written, so that rounding in the mix cannot leave the
  // property a hair off.
  return StartChange(
      target, seconds, [&target, get] { return std::invoke(get, target); },
      [&target, set, to](T from, float t) { std::invoke(set, target, t == 1 ? to : Lerp(from, to, t)); });
}

// Takes the colour afresh at each write and replaces only its alpha, so other changes to the
// colour are kept.
template <class Target>
Tween FadeColor(Target& target, float alpha, float seconds) {
  return To(
      target, alpha, seconds, [](Target& faded) { return faded.GetColor().a; },
      [](Target& faded, float value) { faded.SetColor(faded.GetColor().WithAlpha(value)); });
}

class SequenceTimeline : public Timeline {
 public:
  float lastAppended = 0;

  void Insert(float start, std::shared_ptr<Timeline> member) {
    member->nested = true;
    // Measured once, here: delay and loops of a member must be set before it is added. A member at
    // 0.5 with delay 0.1 and duration 0.4 makes the sequence at least 1.0 long. One that loops
    // forever counts as a single pass.
    length = std::max(length, start + member->delay + static_cast<float>(member->Duration()));
    // Members with the same start keep the order in which they were added.
    _members.insert(std::ranges::upper_bound(_members, start, {}, &Member::start), {start, std::move(member)});
  }

 private:
  struct Member {
    float start;
    std::shared_ptr<Timeline> timeline;
  };

  void Apply(float progress) override {
    const double time = static_cast<double>(progress) * length;
    const bool forward = time >= std::exchange(_shown, time);
    const int pass = Pass();
    // Backwards, the later members go first, so that the earlier ones have the last word on a shared property.
    for (std::size_t i = 0; i < _members.size() && IsStill(pass); ++i) {
      // Copied, because a callback run by `GoTo` may insert a member and move the vector's
      // contents.
      const auto [start, member] = _members[forward ? i : _members.size() - 1 - i];
      // Forwards, finished members are left alone; backwards, those that have not started are. A
      // member at 0.5 is sent to -0.2 when the sequence is at 0.3, and just waits.
      const bool due = forward ? !member->IsComplete() : member->HasStarted();
      if (due && member->IsRunning()) member->GoTo(time - start);
    }
  }

  void Reset() override {
    // Makes the next step count as forward.
    _shown = 0;
    for (const Member& member : _members | std::views::reverse) member.timeline->Rewind();
  }

  void OnStop() override {
    // The player no longer steps the members, so they have to end with their sequence.
    for (const Member& member : _members) member.timeline->Stop();
  }

  std::vector<Member> _members;
  double _shown = 0;
};

// Valid only for a timeline made by the `Sequence` constructor.
SequenceTimeline& AsSequence(Timeline& timeline) { return static_cast<SequenceTimeline&>(timeline); }

}  // namespace

std::shared_ptr<Timeline> Tween::Lock() const {
  auto timeline = _timeline.lock();
  return timeline && timeline->IsRunning() ? timeline : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  return SetEase([ease](float t) { return Eased(ease, t); });
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
  if (const auto timeline = Lock()) timeline->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto timeline = Lock()) timeline->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto timeline = Lock()) {
    timeline->loops = count;
    timeline->loopType = type;
  }
  return *this;
}

Tween Tween::SetAutoKill(bool kill) const {
  if (const auto timeline = Lock()) timeline->autoKill = kill;
  return *this;
}

Tween Tween::OnStart(Action action) const {
  if (const auto timeline = Lock()) timeline->onStart = std::make_shared<Action>(std::move(action));
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (const auto timeline = Lock()) timeline->onComplete = std::make_shared<Action>(std::move(action));
  return *this;
}

Tween Tween::Play() const {
  // A finished tween is not resumed; `Restart` rewinds it first, which clears the completion.
  if (const auto timeline = Lock()) timeline->playing = !timeline->IsComplete();
  return *this;
}

Tween Tween::Pause() const {
  if (const auto timeline = Lock()) timeline->playing = false;
  return *this;
}

Tween Tween::Restart() const {
  if (const auto timeline = Lock()) timeline->Rewind();
  return Play();
}

void Tween::Complete() const {
  const auto timeline = Lock();
  // An endless tween has no end to jump to, so it is left as it is.
  if (!timeline || timeline->IsComplete() || timeline->loops == Forever) return;
  timeline->GoTo(timeline->delay + timeline->Duration());
}

void Tween::Kill(bool complete) const {
  // Locked first: a callback may overwrite or destroy this handle.
  const auto timeline = Lock();
  if (complete) Complete();
  if (timeline) timeline->Stop();
}

bool Tween::IsAlive() const { return Lock() != nullptr; }
bool Tween::IsPlaying() const { return IsAlive() && Lock()->playing; }
bool Tween::IsComplete() const { return IsAlive() && Lock()->IsComplete(); }
float Tween::Duration() const { return IsAlive() ? static_cast<float>(Lock()->Duration()) : 0; }

bool Tween::operator==(const Tween& other) const {
  // Compares ownership and not the locked pointers, so handles on a dead tween still match each
  // other, and two empty handles are equal.
  return !_timeline.owner_before(other._timeline) && !other._timeline.owner_before(_timeline);
}

Sequence::Sequence(Object& owner) : Tween(TweenPlayer::Add(owner, std::make_shared<SequenceTimeline>())) {}

Sequence Sequence::Append(Tween tween) const { return AppendInterval(0).Join(std::move(tween)); }

Sequence Sequence::Join(Tween tween) const {
  const auto timeline = Lock();
  return Insert(timeline ? AsSequence(*timeline).lastAppended : 0, std::move(tween));
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
  const auto timeline = Lock();
  const auto member = tween.Lock();
  if (timeline && member) AsSequence(*timeline).Insert(seconds, member);
  // With its sequence dead, the tween would otherwise play on by itself.
  if (!timeline) tween.Kill();
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto timeline = Lock()) {
    // The old end is noted before the interval is added, so a `Join` right after starts with the
    // interval and not behind it.
    AsSequence(*timeline).lastAppended = timeline->length;
    timeline->length += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  // Has no length and is not given to the player. This pointer must last until `Append` has stored
  // it, since the handle alone would not keep it.
  const auto instant = std::make_shared<Timeline>();
  return Append(Tween(instant).OnComplete(std::move(action)));
}

Tween Animate(Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return StartChange(
      owner, seconds, [from] { return from; },
      [to, apply = std::move(apply)](float start, float t) { apply(t == 1 ? to : Lerp(start, to, t)); });
}

Tween MoveTo(Node& node, Vec2 position, float seconds) {
  return To(node, position, seconds, &Node::Position, &Node::SetPosition);
}

Tween MoveXTo(Node& node, float x, float seconds) {
  return To(node, x, seconds, [](Node& moved) { return moved.Position().x; }, &Node::SetX);
}

Tween MoveYTo(Node& node, float y, float seconds) {
  return To(node, y, seconds, [](Node& moved) { return moved.Position().y; }, &Node::SetY);
}

Tween AnchorsTo(Node& node, Vec2 min, Vec2 max, float seconds) {
  // Both corners go in one tween, as `SetAnchors` writes them together.
  return StartChange(
      node, seconds, [&node] { return std::pair(node.AnchorMin(), node.AnchorMax()); },
      [&node, min, max](auto from, float t) { node.SetAnchors(Lerp(from.first, min, t), Lerp(from.second, max, t)); });
}

Tween SizeTo(Node& node, Vec2 sizeDelta, float seconds) {
  return To(node, sizeDelta, seconds, &Node::SizeDelta, &Node::SetSizeDelta);
}

Tween ScaleTo(Node& node, Vec2 scale, float seconds) {
  return To(node, scale, seconds, &Node::Scale, [](Node& scaled, Vec2 value) { scaled.SetScale(value); });
}

Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, Vec2{scale, scale}, seconds); }

Tween RotateBy(Node& node, float degrees, float seconds) {
  // Adds to the rotation found at the first step and does not look for the shortest way: from 30
  // by 720, the halfway value is 390.
  return StartChange(
      node, seconds, [&node] { return node.Rotation(); },
      [&node, degrees](float from, float t) { node.SetRotation(from + degrees * t); });
}

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
  return To(group, alpha, seconds, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

Tween FadeTo(Graphic& graphic, float alpha, float seconds) { return FadeColor(graphic, alpha, seconds); }
Tween FadeTo(SpriteRenderer& sprite, float alpha, float seconds) { return FadeColor(sprite, alpha, seconds); }

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
  return To(graphic, color, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

}  // namespace engine
