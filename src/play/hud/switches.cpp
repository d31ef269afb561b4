/*
 * Counts shown effects down over unpaused updates and turns flip-book pictures at a steady pace;
 * both kinds start hidden, and a SetActive that changes nothing is ignored.
 */
#include "play/hud/switches.h"

#include "play/pause/pauser.h"

namespace KELMO_APP::Scene::MelodyPlay::UI {

void ActiveFrameBase::OnAttach() {
  Hide();
  PauseObservable::EveryUpdate().Subscribe(*this, [this] {
    if (_timer > 0 && --_timer == 0) SetActive(false);
  });
}

void ActiveFrameBase::SetActiveFrames(int frames) {
  SetActive(true);
  // Set after SetActive, which zeroes the timer on a change; the other way round, a newly shown
  // effect would never expire. A call while it is shown restarts the count.
  _timer = frames;
}

void ActiveFrameBase::SetActive(bool active) {
  if (std::exchange(_isActive, active) == active) return;
  _timer = 0;
  active ? Show() : Hide();
}

void AnimationBase::OnAttach() {
  SwitchSprite({});
  PauseObservable::EveryUpdate().Subscribe(*this, [this] {
    if (_isActive) Tick();
  });
}

void AnimationBase::SetActive(bool active) {
  if (std::exchange(_isActive, active) == active) return;
  _time = 0;
  SwitchSprite(active ? _sprites.front() : Sprite());
}

void AnimationBase::Tick() {
  if (_time >= AnimationTime) {
    _time = 0;
    _id = (_id + 1) % _sprites.size();
    SwitchSprite(_sprites[_id]);
  }
  _time += Time::Delta() * MelodyPlayUtility::FrameToTimer;
}

}  // namespace KELMO_APP::Scene::MelodyPlay::UI
