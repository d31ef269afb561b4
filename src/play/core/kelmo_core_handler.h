#pragma once

#include "framework/utility/singleton.h"
#include "kelmocore/core.h"
#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlay {
class InputHandler;
class MelodyPlayerBase;
}  // namespace KELMO_APP::Scene::MelodyPlay

namespace KELMO_APP::Scene::MelodyPlay::Core {

/// The judgement loop. On every unpaused frame it turns the music's position into chart time, reads the drum, steps
/// the chart core and publishes what that reports.
///
/// One step publishes, in this order: the drum bits (on the input handler's stream), each judgement, the score, the
/// tempo if it changed, and the notes. The finish comes before the score; a forced one comes after it and ends the
/// step.
class KelmoCoreHandler : public SingletonComponent<KelmoCoreHandler> {
 public:
  static constexpr int MaxNote = 128;

  /// Filled in place on every step: read it during its publication and keep nothing.
  struct NoteDrawData {
    std::span<const NoteDrawParameter> Filled() const { return std::span(notes).first(size); }

    std::array<NoteDrawParameter, MaxNote> notes;
    int size = 0;
  };

  KelmoCoreHandler(InputHandler& inputHandler, MelodyPlayerBase& melodyPlayer);

  /// Starts a play on course 0 to 3. The delays are the player's and the song's, in milliseconds. Throws
  /// `kelmocore::FormatError` for a malformed chart.
  void Initialize(const Bytes& data, int course, int options, float delay, float musicDelay);
  /// Safe at any time.
  void Destroy();

  bool IsActive() const { return _isStart && GetNode().IsActiveInTree(); }
  /// Whether the drum sounds even while the chart does not run.
  void SetInputActive(bool active) { _isInputActive = active; }
  float Delay() const { return _delay; }
  void SetDelay(float delay) { _delay = delay; }
  void SetInput(int bits) { _input |= bits; }

  MusicScoreInfo GetInfo() const { return _core.GetInfo(); }
  NoteType GetNextNote(float time) const { return _core.CheckNextNote(time); }
  /// A note was missed under the Perfect option.
  bool IsForcedFinish() const { return _isMiss; }
  /// The chart time of the last finished step, in milliseconds; -1 before the first.
  float CurrentTime() const { return _currentTime; }

  /// Emits once; each `Initialize` makes a new one.
  const Observable<>& FinishObservable() const { return *_finishSubject; }
  const Observable<HitResultParameter>& HitResultObservable() const { return _hitResultSubject; }
  const Observable<ScoreParameter>& ScoreObservable() const { return _scoreSubject; }
  const Observable<NoteDrawData>& NoteDrawObservable() const { return _noteDrawSubject; }
  /// Changes only.
  Observable<float> TempoObservable() const { return _tempo.Skip(1); }

 private:
  void OnCreate() override;
  void Step();
  float UpdateTime();
  void CoreProcessing();
  void UpdateCore(float time);
  void Hit(const HitResultParameter& result);
  void Finish(bool forced);

  Ref<InputHandler> _inputHandler;
  Ref<MelodyPlayerBase> _melodyPlayer;
  kelmocore::Core _core;
  float _delay = 0;
  float _musicDelay = 0;
  float _currentTime = -1;
  int _input = 0;
  /// Counts the plays, so that a step can tell that a subscriber has started another.
  int _playNumber = 0;
  bool _isPerfect = false;
  bool _isAuto = false;
  bool _isMiss = false;
  bool _isStart = false;
  bool _isInputActive = false;
  NoteDrawData _noteData;
  std::shared_ptr<OneShot<>> _finishSubject = std::make_shared<OneShot<>>();
  Subject<HitResultParameter> _hitResultSubject;
  Subject<ScoreParameter> _scoreSubject;
  Subject<NoteDrawData> _noteDrawSubject;
  ReactiveProperty<float> _tempo;
};

}  // namespace KELMO_APP::Scene::MelodyPlay::Core
