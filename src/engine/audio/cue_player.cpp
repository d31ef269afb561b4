/*
 * Carries out what players and playback handles ask for, by way of shared soundings. A player
 * keeps its plays until the next launch clears out the finished ones, so its status can still tell
 * how the last one ended.
 */
#include "engine/audio/audio.h"
#include "engine/audio/sounding.h"

namespace engine {

Playback::Status Playback::GetStatus() const {
  return _sounding && _sounding->IsPlaying() ? Status::Playing : Status::Removed;
}

void Playback::Pause(bool pause) const {
  if (_sounding) _sounding->GetVoice()->paused = pause;
}

double Playback::PositionMs() const { return _sounding ? _sounding->PositionMs() : -1; }

void CuePlayer::SetCue(std::string sheet, std::string cue) {
  _sheet = std::move(sheet);
  _cue = std::move(cue);
}

void CuePlayer::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0F, 1.0F);
  for (const auto& play : _plays) {
    if (play) play->GetVoice()->volume = _volume;
  }
}

Playback CuePlayer::Launch(bool held) {
  std::erase_if(_plays, [](const auto& play) { return !play || !play->IsPlaying(); });
  // The new entry is added even when it is null, which is how GetStatus knows that the latest
  // start failed.
  return Playback(_plays.emplace_back(Audio::Instance().Launch({_sheet, _cue, _volume}, _startMs, _loop, held)));
}

void CuePlayer::Pause(bool pause) {
  for (const auto& play : _plays) Playback(play).Pause(pause);
}

void CuePlayer::Stop() {
  for (const auto& play : std::exchange(_plays, {})) {
    if (play) play->Stop();
  }
}

CuePlayer::Status CuePlayer::GetStatus() const {
  if (_plays.empty()) return Status::Stopped;
  // An earlier play still going outweighs a latest one that failed.
  if (std::ranges::any_of(_plays, [](const auto& play) { return play && play->IsPlaying(); })) return Status::Playing;
  return _plays.back() ? _plays.back()->GetStatus() : Status::Error;
}

}  // namespace engine
