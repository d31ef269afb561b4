#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/node.h"

namespace engine {

class Archive;
class AudioDevice;
class CueSheet;
class Mixer;
class Sounding;
struct Cue;

/// A cue sheet, or a sound in it, is missing or damaged.
class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One playing of a cue. Copies stand for the same playing, and dropping them leaves it playing.
class Playback {
 public:
  /// `Playing` includes held and paused; `Removed` follows the end, a stop or a failure alike.
  enum class Status { Playing, Removed };

  Playback() = default;
  explicit Playback(std::shared_ptr<Sounding> sounding) : _sounding(std::move(sounding)) {}

  Status GetStatus() const;
  /// Pauses or resumes. Resuming also releases a prepared playback.
  void Pause(bool pause) const;
  /// Milliseconds into the cue at this frame, start time included; a loop counts on past its length. It stands while
  /// held, paused or removed, otherwise rises on every frame, and never steps back. -1 if nothing was started.
  double PositionMs() const;

 private:
  std::shared_ptr<Sounding> _sounding;
};

/// Plays a cue, named by its sheet, any number of times at once. Its sounds stop when it is destroyed.
class CuePlayer {
 public:
  /// `PlayEnd` is for a cue that ran out by itself; `Error` for one that is missing or cannot be decoded.
  enum class Status { Stopped, Playing, PlayEnd, Error };

  CuePlayer() = default;
  CuePlayer(std::string sheet, std::string cue) : _sheet(std::move(sheet)), _cue(std::move(cue)) {}
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;
  ~CuePlayer() { Stop(); }

  const std::string& CueSheetName() const { return _sheet; }
  const std::string& CueName() const { return _cue; }
  void SetCueSheet(std::string sheet) { _sheet = std::move(sheet); }
  void SetCueName(std::string cue) { _cue = std::move(cue); }
  void SetCue(std::string sheet, std::string cue);

  /// From 0 to 1. It also applies to what is playing.
  void SetVolume(float volume);
  /// Makes later plays loop. A cue that its sheet marks as a loop always does.
  void SetLoop(bool loop) { _loop = loop; }
  /// Where in the cue later plays begin.
  void SetStartTime(double milliseconds) { _startMs = milliseconds; }

  /// Starts the cue in the next block mixed, beside any earlier plays. A missing cue is silent and gives `Error`.
  Playback Play() { return Launch(false); }
  /// Like `Play`, but held at its start until `Pause(false)`.
  Playback Prepare() { return Launch(true); }
  void Pause(bool pause);
  void Stop();

  Status GetStatus() const;

 private:
  Playback Launch(bool held);

  std::string _sheet;
  std::string _cue;
  float _volume = 1;
  bool _loop = false;
  double _startMs = 0;
  /// The latest play comes last; it is null if that could not start.
  std::vector<std::shared_ptr<Sounding>> _plays;
};

/// A cue player that lives on a node: `node.Add<CueSource>("com", "ok")`.
class CueSource : public Component, public CuePlayer {
 public:
  using CuePlayer::CuePlayer;
};

struct AudioConfig {
  /// With this many sounds playing, a new one ends the oldest short one.
  int voices = 35;
  /// Whether playback positions allow for the output latency by themselves.
  bool synchronisedOutput = false;
};

/// A cue that was started.
struct PlayedCue {
  std::string sheet;
  std::string cue;
  float volume = 1;
};

/// The game's sound: its cue sheets and all that is playing. Until it has an output, sounds run their course silently
/// on `Time::RealTime`, which suits tests, the driver and a machine without a sound device. In the background, and
/// while interrupted, all sounds stand still.
class Audio : public System {
 public:
  Audio();
  ~Audio() override;
  static Audio& Instance() { return App::Get<Audio>(); }

  void Configure(const AudioConfig& config) { _config = config; }
  const AudioConfig& Config() const { return _config; }

  /// Plays through the sound device from now on. If there is none, says so on standard error and returns false.
  bool OpenDevice();
  /// Hands the mixing to an output of the caller's. `now` is the clock, in seconds, whose times it passes to `Mix`.
  Mixer& Connect(std::function<double()> now, double latencyMs = 0);
  /// An estimate of how long after being mixed a sound is heard; none without an output.
  std::optional<double> OutputLatencyMs() const;

  /// Adds a built-in sheet, such as "Cri/com.acb", in place of any of that name. Throws `AudioError`.
  void AddCueSheet(const std::string& name, std::string_view resource);
  /// Adds a sheet from an archive, which may then be closed. Throws `AudioError`.
  void AddCueSheet(const std::string& name, const Archive& archive, const std::string& entry);
  /// Sounds of the sheet that are playing go on. An unknown name is ignored.
  void RemoveCueSheet(const std::string& name) { _sheets.erase(name); }
  /// The length of a cue, or 0 if there is no such cue.
  int CueLengthMs(const std::string& sheet, const std::string& cue) const;

  /// Holds every sound where it is, for as long as something outside the game has the screen.
  void SetInterrupted(bool interrupted);

  /// The last few hundred cues started, oldest first.
  const std::deque<PlayedCue>& History() const { return _history; }
  /// The history as "sheet/cue" texts, which also empties it.
  std::vector<std::string> TakeHistory();
  /// Whether the cue is sounding now: started, not over, and neither paused nor interrupted.
  bool IsSounding(std::string_view sheet, std::string_view cue) const;

  void OnFrame() override;
  void OnApplicationPause(bool paused) override;

 private:
  friend class CuePlayer;

  /// Null if the cue cannot be played.
  std::shared_ptr<Sounding> Launch(const PlayedCue& what, double startMs, bool loop, bool held);
  void MakeRoom();
  bool IsSuspended() const { return _inBackground || _interrupted; }
  void OnSuspensionChanged();
  const Cue* FindCue(const std::string& sheet, const std::string& cue) const;
  void FollowOutput(double now, double elapsed);

  AudioConfig _config;
  std::map<std::string, std::shared_ptr<CueSheet>> _sheets;
  std::vector<std::shared_ptr<Sounding>> _soundings;
  std::deque<PlayedCue> _history;
  std::function<double()> _now;
  double _latencyMs = 0;
  double _lastFrameTime = 0;
  bool _inBackground = false;
  bool _interrupted = false;
  bool _wasSuspended = false;
  std::unique_ptr<Mixer> _mixer;
  /// Last, so that its thread has ended before the mixer goes.
  std::unique_ptr<AudioDevice> _device;
};

}  // namespace engine
