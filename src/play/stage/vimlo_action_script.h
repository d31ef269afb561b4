#pragma once

#include "play/stage/vimlo_utility.h"
#include "vimlo/player.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// Tells the stage's animations how one play is going. The player ignores calls to a part that it has not loaded, so
/// the performance level needs no thought here.
class VimloActionScript {
 public:
  static constexpr int ChibiLimit = 32;
  static constexpr int MaxDancer = 5;

  VimloActionScript(vimlo::Player& player, const VimloUtility::ByPart<std::uint32_t>& flags, int course);

  /// Sends out a little runner for a judged note, or a ghost for a missed one, and dims the upper band during misses.
  void ChangeUpper(const HitResultParameter& result);
  void SetGauge(float gauge);
  void SetSpeed(float tempo);

 private:
  using PartType = VimloUtility::PartType;

  struct VimloStatus {
    int dancerNum = 0;
    bool isLastMiss = false;
    bool isLimit = false;
    bool isFever = false;
  };

  void ChangeBackGround(float gauge);
  void StartFever(float gauge);
  void SetDancer(float gauge);
  void SetFever(PartType type, bool on);
  bool HasFlag(PartType type, std::uint32_t flag) const;

  vimlo::Player& _player;
  VimloUtility::ByPart<std::uint32_t> _vimloFlagHash;
  float _clearLimit;
  VimloStatus _vimloStatus;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
