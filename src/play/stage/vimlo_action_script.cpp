/*
 * Turns judgements, gauge and tempo into script calls on the stage's animated parts.
 * `_vimloStatus` remembers what was last sent, so a state is sent again only when it changes,
 * while runners and ghosts go out for each judged normal note. The flags of each part decide
 * whether it takes fever events and follows the song's tempo.
 */
#include "play/stage/vimlo_action_script.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

using enum VimloUtility::PartType;
using VimloFlag = VimloUtility::VimloFlag;

std::string_view NameOf(VimloUtility::PartType type) { return VimloUtility::Of(type).name; }

/// Stores the value, and tells whether it is new.
template <class T>
bool Changes(T& state, T value) {
  return std::exchange(state, value) != value;
}

}  // namespace

// The player is held by reference and must outlive this object; the flags are copied.
VimloActionScript::VimloActionScript(vimlo::Player& player, const VimloUtility::ByPart<std::uint32_t>& flags,
                                     int course)
    : _player(player), _vimloFlagHash(flags), _clearLimit(MelodyPlayUtility::MeterLimits.at(course)) {
  _player.CallIntActionScript(NameOf(Chibi), "setInstanceLimit", ChibiLimit);
}

void VimloActionScript::ChangeUpper(const HitResultParameter& result) {
  if (result.hitType == HitResultTypes::None) return;
  if (NoteUtility::TypeToBehavior(result.noteType) != NoteBehavior::Normal) return;

  const bool isMiss = result.hitType == HitResultTypes::Miss || result.hitType == HitResultTypes::Drop;
  _player.CallActionScript(NameOf(Chibi), isMiss ? "CreateTamashii" : "Create");
  // The status starts as a hit, so a first hit sends nothing and a first miss sends false.
  if (Changes(_vimloStatus.isLastMiss, isMiss))
    _player.CallBoolActionScript(NameOf(UpperBackGround), "SetHit", !isMiss);
}

void VimloActionScript::SetGauge(float gauge) {
  ChangeBackGround(gauge);
  StartFever(gauge);
  SetDancer(gauge);
}

void VimloActionScript::SetSpeed(float tempo) {
  for (const PartType type : {Chibi, Dancer, Fever}) {
    // A part with this flag keeps its own speed.
    if (HasFlag(type, VimloFlag::SongTempoAsync)) continue;
    _player.SetSpeed(NameOf(type), tempo / MelodyPlayUtility::DefaultTempo);
  }
}

void VimloActionScript::ChangeBackGround(float gauge) {
  // Works both ways: falling below the limit switches the backgrounds back. Reaching it exactly
  // counts.
  if (!Changes(_vimloStatus.isLimit, gauge >= _clearLimit)) return;
  SetFever(UnderBackGround, _vimloStatus.isLimit);
  SetFever(UpperBackGround, _vimloStatus.isLimit);
}

void VimloActionScript::StartFever(float gauge) {
  // The fever part waits for a full gauge, unlike the backgrounds.
  if (Changes(_vimloStatus.isFever, gauge >= MelodyPlayUtility::MeterMax)) SetFever(Fever, _vimloStatus.isFever);
}

void VimloActionScript::SetDancer(float gauge) {
  // Each fifth of the clear limit adds a dancer. Were the limit 80, a gauge of 0 would give 1, 40
  // would give 3, and 64 or more would give 5. The stored count starts at 0, so the first call is
  // sent whatever the gauge.
  const int count = std::clamp(static_cast<int>(gauge / (_clearLimit / MaxDancer)) + 1, 1, MaxDancer);
  if (Changes(_vimloStatus.dancerNum, count)) _player.CallIntActionScript(NameOf(Dancer), "SetDancerNum", count);
}

void VimloActionScript::SetFever(PartType type, bool on) {
  if (!HasFlag(type, VimloFlag::EventNone)) _player.CallBoolActionScript(NameOf(type), "SetFever", on);
}

bool VimloActionScript::HasFlag(PartType type, std::uint32_t flag) const {
  return (_vimloFlagHash.at(VimloUtility::Index(type)) & flag) != 0;
}

}  // namespace KELMO_APP::Scene::MelodyPlay
