#pragma once

#include "content/song/kelmo_cpk_loader.h"
#include "engine/audio/audio.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// The music, which is also the clock of a play.
class MelodyPlayerBase : public Component {
 public:
  /// Readies the song's cue, held at its start. Throws `AudioError` when it is missing or cannot be decoded.
  virtual void Create(const std::string& name, const KelmoCPKLoader& loader, float volume) = 0;
  virtual void Destroy() = 0;
  virtual bool IsCreate() const = 0;
  virtual bool IsPlay() const = 0;
  virtual bool IsPause() const = 0;
  /// The music has ended or was stopped.
  virtual bool IsFinish() const = 0;
  /// Tells it that the chart has ended.
  virtual void SetFinish(bool isFinish) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  /// A resume ends once the music is back where the chart stands.
  virtual Task<> Pause(bool isPause) = 0;
  /// What is being heard, in milliseconds; -1 before `Play`.
  virtual float CurrentPosition() = 0;
};

class CriMelodyPlayer : public MelodyPlayerBase {
 public:
  /// The run-up that a resume replays, in milliseconds.
  static constexpr double RewindTime = 134;

  void Create(const std::string& name, const KelmoCPKLoader& loader, float volume) override;
  void Destroy() override;
  bool IsCreate() const override { return _player.has_value(); }
  bool IsPlay() const override { return _isPlay && !_isPause; }
  bool IsPause() const override { return _isPause; }
  bool IsFinish() const override { return _playback.GetStatus() == Playback::Status::Removed; }
  void SetFinish(bool isFinish) override { _isFinish = isFinish; }
  void Play() override;
  void Stop() override;
  Task<> Pause(bool isPause) override;
  float CurrentPosition() override;

 private:
  void Suspend();
  Task<> Resume();

  std::optional<CuePlayer> _player;
  Playback _playback;
  double _latency = 0;
  double _currentTime = -1;
  std::optional<double> _pauseTime;
  /// Where the last pause stopped the music, until a resume has caught up with it.
  std::optional<double> _prevPauseTime;
  bool _isPlay = false;
  bool _isPause = false;
  bool _isResuming = false;
  bool _isFinish = false;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
