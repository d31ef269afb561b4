#pragma once

#include "play/character/performance_character.h"
#include "play/core/kelmo_core_handler.h"
#include "play/sound/sound_players.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// Turns the course of a play into the drummer's reactions, its speech bubbles and its combo calls.
class PerformanceCharacterHandler : public Component {
 public:
  /// The frames for which a bubble stays.
  static constexpr int ShowFrame = 30;
  static constexpr int BalloonAnimationLevel = 5;

  /// The node's origin is the middle of the play's canvas.
  static PerformanceCharacterHandler& Build(Node& node, SoundEffectPlayerBase& soundEffects, VoicePlayerBase& voice);
  /// Has the drummer react to that core's plays.
  void Follow(KelmoCoreHandler& core);

  /// Readies the drummer for one play on course 0 to 3. Throws when the costume's archive is damaged.
  Task<> Initialize(std::string costumeId, int course, int options);
  /// Clears the bubbles and the balloon's counter.
  void BalloonReset();

  void SetScore(const ScoreParameter& score);
  void SetHitResult(const HitResultParameter& hit);
  /// Finds the ends of rolls and balloons, which the core does not report.
  void SetNote(std::span<const NoteDrawParameter> notes, float time);
  void SetTempo(float tempo);

  /// How far a balloon is blown up, from 1 to `BalloonAnimationLevel`.
  static int GetBalloonLevel(int count, int norma);

 private:
  static constexpr float DefaultTempo = 120;

  struct State {
    bool isMiss = false;      ///< In a streak of misses.
    bool isCombo = false;     ///< The combo bubble is up.
    bool isRepeated = false;  ///< The roll bubble is up.
    bool isBalloon = false;
  };

  void OnCreate() override;
  void ShowCombo(int combo);
  void HitNote();
  void MissNote();
  void HitRoll(int count);
  void HitBalloon(int count, int norma);
  void EndBalloon(bool isPopped);
  void ShowOnly(Bubble& bubble);
  void DeleteBalloon();

  Ref<PerformanceCharacterBase> _costumed;
  Ref<PerformanceCharacterBase> _automatic;
  Ref<SoundEffectPlayerBase> _soundEffects;
  Ref<VoicePlayerBase> _voice;
  Ref<Bubble> _missBubble;
  Ref<Bubble> _comboBubble;
  Ref<Bubble> _rollBubble;
  Ref<Bubble> _balloonCount;

  /// Empty until the first `Initialize` has ended.
  Ref<PerformanceCharacterBase> _character;
  State _state;
  int _course = 0;
  int _combo = 0;
  /// The frames until the bubbles go; 0 while there is no countdown.
  int _timer = 0;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
