#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/cue_sheet.h"

namespace engine {

/// The main thread's side of one playing of a cue: it feeds the voice, and keeps the position and the status.
class Sounding {
 public:
  /// Throws `AudioError` if the cue is damaged.
  Sounding(PlayedCue what, const Cue& cue, double startMs, bool loop);

  const PlayedCue& What() const { return _what; }
  const std::shared_ptr<Voice>& GetVoice() const { return _voice; }
  CuePlayer::Status GetStatus() const { return _status; }
  bool IsPlaying() const { return _status == CuePlayer::Status::Playing; }
  bool IsShort() const { return !_decoder && _voice->length != Voice::Endless; }
  double PositionMs() const { return _startMs + _position * 1000 / SampleRate; }

  void Stop() { End(CuePlayer::Status::Stopped); }
  /// Decodes a stream further ahead of the mixer.
  void Feed();
  /// Moves the position up to the frame being heard, `elapsed` frames after the last call.
  void Follow(double outputFrame, double elapsed);
  /// Moves the position on when there is no output.
  void Skip(double frames);

 private:
  void End(CuePlayer::Status status);

  PlayedCue _what;
  std::shared_ptr<Voice> _voice = std::make_shared<Voice>();
  std::unique_ptr<CueDecoder> _decoder;
  std::shared_ptr<std::vector<StereoFrame>> _ring;
  CuePlayer::Status _status = CuePlayer::Status::Playing;
  double _startMs;
  /// In frames from the start time.
  double _position = 0;
};

}  // namespace engine
