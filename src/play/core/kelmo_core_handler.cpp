/*
 * Runs the core in time with the music and publishes its results. Each update takes the music's
 * position, polls the input and hands both to the core, which reports hits through `Hit` while it
 * is still updating; score, tempo and notes follow. A subscriber to the finish may start the next
 * play in the middle of a step, which `_playNumber` makes visible.
 */
#include "play/core/kelmo_core_handler.h"

#include "common/options/melody_play_setting_utility.h"
#include "play/input/input_handler.h"
#include "play/pause/pauser.h"
#include "play/sound/melody_player.h"

namespace KELMO_APP::Scene::MelodyPlay::Core {
namespace {

/// Random digits, which each route of a fork draws again from the start, so that all are shuffled alike.
class RandomReplay {
 public:
  // If route 0 drew 4 and 7, route 1 gets 4 and 7 as well, and a third draw there adds a new digit
  // that the next route will get too. Coming back to 0 from another route forgets them all.
  int operator()(int branchType) {
    if (std::exchange(_branchType, branchType) != branchType) {
      _randomCount = 0;
      if (branchType == 0) _randoms.clear();
    }
    if (_randomCount == _randoms.size()) _randoms.push_back(Random::Range(0, 10));
    return _randoms[_randomCount++];
  }

 private:
  std::vector<int> _randoms;
  std::size_t _randomCount = 0;
  int _branchType = 0;
};

}  // namespace

KelmoCoreHandler::KelmoCoreHandler(InputHandler& inputHandler, MelodyPlayerBase& melodyPlayer)
    : _inputHandler(inputHandler), _melodyPlayer(melodyPlayer) {}

void KelmoCoreHandler::OnCreate() {
  _inputHandler->InputObservable().Subscribe(*this, [this](int bits) { SetInput(bits); });
  PauseObservable::EveryUpdate().Subscribe(*this, [this] { Step(); });
}

void KelmoCoreHandler::Initialize(const Bytes& data, int course, int options, float delay, float musicDelay) {
  using Special = MelodyPlaySettingDefine::SpecialOption;
  ++_playNumber;
  // A new subject for each play, so that those waiting for an earlier finish do not hear this one.
  _finishSubject = std::make_shared<OneShot<>>();
  _isStart = _isMiss = _isInputActive = false;
  _input = 0;
  _tempo.SetValue(0);
  _delay = delay;
  _musicDelay = musicDelay;
  // Below 0, so that a first step at time 0 already counts as progress.
  _currentTime = -1;
  _isPerfect = MelodyPlaySettingUtility::GetSpecialOption(options) == Special::Perfect;
  _isAuto = MelodyPlaySettingUtility::GetSpecialOption(options) == Special::Auto;

  _core.CreateCore(course);
  _core.SetCodeData(static_cast<int>(data.size()), data.data());
  _core.SetBehavior();
  _core.SetHitResult([this](HitResultParameter result) { Hit(result); });
  _core.SetOptions(options, RandomReplay());
  _isStart = true;
}

void KelmoCoreHandler::Destroy() {
  if (std::exchange(_isStart, false)) _core.Destroy();
}

void KelmoCoreHandler::Step() {
  if (IsActive() && _melodyPlayer->IsPlay()) {
    CoreProcessing();
  } else if (_isInputActive) {
    _inputHandler->UpdateInput();
  }
  // Cleared even when no step used it, so that an old press does not reach a later one.
  _input = 0;
}

float KelmoCoreHandler::UpdateTime() {
  // A position of 1000 with a delay of 30 and a music delay of 10 gives 980: a larger delay holds
  // the notes back.
  if (!_melodyPlayer->IsFinish()) return _melodyPlayer->CurrentPosition() - (_delay - _musicDelay);
  // Once the music is over the clock runs on by frame time, so the remaining notes still pass. If
  // no time had passed before, -1 makes the caller skip the step.
  return _currentTime > 0 ? _currentTime + Time::Delta() * MelodyPlayUtility::FrameToTimer : -1;
}

void KelmoCoreHandler::CoreProcessing() {
  const float time = UpdateTime();
  // Leaves before the input is polled, so a step that does not run takes no presses.
  if (time <= _currentTime) return;
  if (_isAuto) {
    _inputHandler->SetNextNote(GetNextNote(time));
  } else {
    _inputHandler->UpdateInput();
  }

  const int playNumber = _playNumber;
  UpdateCore(time);
  // If a new play began during the update, `_currentTime` is already -1 and must stay so; the old
  // time would hold the new play still until its music got that far.
  if (playNumber == _playNumber) _currentTime = time;
}

void KelmoCoreHandler::UpdateCore(float time) {
  const bool ended = _core.UpdateCore(MelodyPlayUtility::ConvertInputType(_input), time);
  // Set by `Hit` during the update above. The score goes out before `Finish(true)`, which destroys
  // the core it is read from.
  if (_isMiss) {
    _scoreSubject.OnNext(_core.GetScore());
    return Finish(true);
  }
  // An ordinary end keeps the core, since the lines below still read from it.
  if (ended) Finish(false);
  _scoreSubject.OnNext(_core.GetScore());
  _tempo.SetValue(_core.GetTempo());
  _core.GetNoteArray(_noteData.notes.data(), &_noteData.size, MaxNote);
  _noteDrawSubject.OnNext(_noteData);
}

void KelmoCoreHandler::Hit(const HitResultParameter& result) {
  _hitResultSubject.OnNext(result);
  _isMiss |= _isPerfect && (result.hitType == HitResultTypes::Miss || result.hitType == HitResultTypes::Drop);
}

void KelmoCoreHandler::Finish(bool forced) {
  _melodyPlayer->SetFinish(true);
  if (forced) Destroy();
  // Held, since a subscriber may start the next play and so replace it.
  std::shared_ptr(_finishSubject)->Fire();
}

}  // namespace KELMO_APP::Scene::MelodyPlay::Core
