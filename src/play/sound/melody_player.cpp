/*
 * Plays the song and serves as the clock that the chart follows. `Create` prepares a held
 * playback, `Play` releases it, and `CurrentPosition` records each reading for a later pause. A
 * pause stops the music outright and remembers a start time, from which a resume plays anew until
 * it reaches the recorded reading.
 */
#include "play/sound/melody_player.h"

#include "data/user/user_information.h"

namespace KELMO_APP::Scene::MelodyPlay {

void CriMelodyPlayer::Create(const std::string& name, const KelmoCPKLoader& loader, float volume) {
  _latency = UserInformation::MelodyPlayLatencyProperty().Latency;
  _currentTime = -1;
  _pauseTime.reset();
  _prevPauseTime.reset();
  _isFinish = false;

  loader.AddMelody(name);
  _player.emplace(name, name).SetVolume(volume);
  _playback = _player->Prepare();
  // A playback that is already removed right after `Prepare` never became playable.
  if (IsFinish()) throw AudioError(fmt::format("the music \"{}\" cannot be played", name));
}

void CriMelodyPlayer::Destroy() {
  // The sheet's name comes from the player, so this must precede the reset.
  if (_player) Audio::Instance().RemoveCueSheet(_player->CueSheetName());
  _player.reset();
  _isPlay = false;
}

void CriMelodyPlayer::Play() {
  if (!_player) return;
  // Applies a pause that was asked for before the start.
  _playback.Pause(_isPause);
  _isPlay = true;
}

void CriMelodyPlayer::Stop() {
  if (_player) _player->Stop();
  _isPlay = false;
}

Task<> CriMelodyPlayer::Pause(bool isPause) {
  if (!_isPlay) {
    _isPause = isPause;
  } else if (isPause) {
    Suspend();
  } else {
    co_await Resume();
  }
}

void CriMelodyPlayer::Suspend() {
  _isPause = true;
  _isResuming = false;
  if (IsFinish()) return;
  if (_isFinish) {
    // A pause that interrupts a resume may find the new music not yet moving; the pause before knows where it was.
    const double heard = _playback.PositionMs();
    _pauseTime = heard > 0 ? std::optional(heard) : _prevPauseTime;
  } else {
    // With 134 ms of run-up, a pause at 10000 resumes from 9866, and one at 100 from 0.
    _pauseTime = std::max(0.0, _currentTime - RewindTime);
  }
  _prevPauseTime = _pauseTime;
  _player->Stop();
}

Task<> CriMelodyPlayer::Resume() {
  const auto startTime = std::exchange(_pauseTime, std::nullopt);
  // Once the chart has ended, music paused at its very start has nothing left to replay.
  if (startTime && (*startTime > 0 || !_isFinish)) {
    _player->SetStartTime(*startTime);
    _playback = _player->Play();
    _isResuming = true;
    // Stopped music also ends the wait, so a new pause cannot leave it hanging.
    co_await WaitUntil([this] { return IsFinish() || _playback.PositionMs() >= _currentTime; });
    // `Suspend` cleared the flag meanwhile, so the player must stay paused.
    if (!std::exchange(_isResuming, false)) co_return;
    _prevPauseTime.reset();
  } else {
    _playback.Pause(false);
  }
  _isPause = false;
}

float CriMelodyPlayer::CurrentPosition() {
  if (!_isPlay) return -1;
  // Kept without the latency correction, because pausing and resuming compare it with raw
  // positions.
  _currentTime = _playback.PositionMs();
  return static_cast<float>(_currentTime - _latency);
}

}  // namespace KELMO_APP::Scene::MelodyPlay
