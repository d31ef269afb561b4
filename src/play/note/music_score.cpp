/*
 * Redraws the whole lane whenever notes arrive, and turns the head animation on a separate clock.
 * Draw resets the four creators, passes them the notes from last to first, and ends with Delete.
 * The combo sets the animation level, and Animate advances `_count` by that level and the tempo;
 * the new frame shows at the next Draw.
 */
#include "play/note/music_score.h"

#include "common/options/melody_play_setting_utility.h"
#include "play/pause/pauser.h"

namespace KELMO_APP::Scene::MelodyPlay::Note {
namespace {

struct AnimationLevel {
  int combo;
  float seconds;  ///< Of one frame, at the default tempo.
  int frames;
};

// Must ascend by combo, since the search stops at the first threshold not reached: a combo of 200
// gives the third entry, two frames of 0.25 seconds.
constexpr std::array<AnimationLevel, 4> AnimationLevels{{{0, 0, 1}, {50, 0.5f, 2}, {150, 0.25f, 2}, {300, 0.25f, 3}}};

}  // namespace

void MusicScore::OnCreate() {
  _kelmoCoreHandler->ScoreObservable().Subscribe(
      *this, [this](const ScoreParameter& score) { SetAnimationLevel(score.combo); });
  _kelmoCoreHandler->NoteDrawObservable().Subscribe(
      *this, [this](const KelmoCoreHandler::NoteDrawData& data) { Draw(data.Filled()); });
  _kelmoCoreHandler->TempoObservable().Subscribe(*this, [this](float tempo) { SetTempo(tempo); });
  PauseObservable::EveryUpdate().Subscribe(*this, [this] { Animate(); });
}

void MusicScore::Initialize(int options) {
  _isInvisible = (options & static_cast<int>(MelodyPlaySettingDefine::Option::Invisible)) != 0;
  // An option of 0 leaves positions unscaled.
  _speed = static_cast<float>(MelodyPlaySettingUtility::GetSpeedOption(options)) + 1;
  Draw({});
}

void MusicScore::SetAnimationLevel(int combo) {
  _level = 0;
  while (_level + 1 < AnimationLevels.size() && combo >= AnimationLevels[_level + 1].combo) ++_level;
}

void MusicScore::Draw(std::span<const NoteDrawParameter> notes) {
  _border->Reset();
  _normal->Reset();
  _repeated->Reset();
  _balloon->Reset();
  // The earliest note lies on top, and every label above every head.
  const int firstToneOrder = AddOrder * static_cast<int>(notes.size()) + 1;
  // Three notes get orders 0, 2 and 4, and labels 7, 9 and 11. The step of two leaves room for a
  // part drawn one above its note.
  int order = 0;
  for (auto note = notes.rbegin(); note != notes.rend(); ++note, order += AddOrder) {
    DrawNote(*note, order, firstToneOrder + order);
  }
  Delete();
}

void MusicScore::DrawNote(NoteDrawParameter note, int noteOrder, int toneOrder) {
  // Scaled before the range test: at speed 2, a note at 0.5 lands on 1 and is left out. The left
  // edge is tested against the end, so a long note stays until its tail has passed.
  note.position *= _speed;
  note.end *= _speed;
  if (note.state == NoteState::End || note.position >= MaxPosition || note.end <= MinPosition) return;

  const NoteLook look{noteOrder, toneOrder, _count, _isInvisible};
  switch (NoteUtility::TypeToBehavior(note.type)) {
      // clang-format off
    case NoteBehavior::Normal:   return _normal->Create(note, look);
    case NoteBehavior::Repeated: return _repeated->Create(note, look);
    case NoteBehavior::Balloon:  return _balloon->Create(note, look);
    case NoteBehavior::Border:   return _border->Create(note);
    case NoteBehavior::None:     return;
      // clang-format on
  }
}

void MusicScore::Delete() {
  _border->Delete();
  _normal->Delete();
  _repeated->Delete();
  _balloon->Delete();
}

void MusicScore::Animate() {
  const AnimationLevel& level = AnimationLevels[_level];
  _timer += Time::Delta();
  // At twice the default tempo, a wait of 0.5 seconds becomes 0.25. A tempo of 0 or less holds the
  // frame and keeps the division from failing.
  if (_tempo <= 0 || _timer < level.seconds * MelodyPlayUtility::DefaultTempo / _tempo) return;
  _timer = 0;
  // The remainder also brings the count into range when the level drops: from 2, a single-frame
  // level gives 3 % 1 = 0.
  _count = (_count + 1) % level.frames;
}

}  // namespace KELMO_APP::Scene::MelodyPlay::Note
