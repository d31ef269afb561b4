/*
 * Looks clips up by name, starts them on the node's clip player, and counts down in OnUpdate to
 * the callback of the latest Play that was given one.
 */
#include "framework/animation/simple_animator.h"

namespace KELMO_APP::UI {

void SimpleAnimator::Initialize(std::vector<Clip> clips) {
  for (Clip& clip : clips) {
    const auto shared = std::make_shared<const Clip>(std::move(clip));
    // A later clip of the same name replaces the earlier one.
    _clips[shared->name] = shared;
  }
  _initializeSubject.Fire();
}

std::shared_ptr<const Clip> SimpleAnimator::Find(std::string_view clipName) const {
  const auto found = _clips.find(clipName);
  return _isCreate && found != _clips.end() ? found->second : nullptr;
}

void SimpleAnimator::Play(std::string_view clipName) {
  if (const auto clip = Find(clipName)) _player->Play(clip);
}

void SimpleAnimator::Play(std::string_view clipName, Action completed) {
  const auto clip = Find(clipName);
  // A name that cannot be played never runs `completed`, and leaves a pending callback as it was.
  if (!clip) return;
  _player->Play(clip);
  _timer = clip->length;
  _callback = std::move(completed);
}

Task<> SimpleAnimator::PlayToComplete(std::string clipName) {
  // An unplayable name ends the task at once.
  if (const auto clip = Find(clipName)) co_await PlayAndWait(clip);
}

Task<> SimpleAnimator::PlayToComplete(Clip clip) { return PlayAndWait(std::make_shared<const Clip>(std::move(clip))); }

Task<> SimpleAnimator::PlayAndWait(std::shared_ptr<const Clip> clip) {
  _player->Play(clip);
  co_await WaitSeconds(clip->length);
}

void SimpleAnimator::OnUpdate() {
  if (_callback) {
    _timer -= Time::Delta();
    // The field is emptied before the call, so the callback may itself call Play with a new one
    // without losing it.
    if (_timer <= 0) std::exchange(_callback, nullptr)();
  }
  _startAnimationSubject.Fire();
}

}  // namespace KELMO_APP::UI
