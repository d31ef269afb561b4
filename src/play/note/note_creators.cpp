#include "play/note/note_creators.h"

#include "play/pause/pauser.h"
#include "play/rules/play_art.h"

namespace KELMO_APP::Scene::MelodyPlay::Note {
namespace {

void SetOrder(SpriteRenderer& renderer, int order) { renderer.SetSorting({PlayLayer::Notes, order}); }

void Show(SpriteRenderer& renderer, const Sprite& sprite, int order) {
  if (renderer.GetSprite() != sprite) renderer.SetSprite(sprite);
  SetOrder(renderer, order);
}

/// Makes the picture reach from `left` over that width.
void Span(const SpriteRenderer& renderer, float left, float width) {
  renderer.GetNode().SetX(left + width / 2).SetScale({width / renderer.GetSprite().Size().x, 1});
}

}  // namespace

NormalNoteCreator::NormalNoteCreator()
    : _heads(PlayArt::Series("normal_note", 10)), _tones(PlayArt::Series("normal_tone", 7)) {}

void NormalNoteCreator::Create(const NoteDrawParameter& note, const NoteLook& look) {
  const int image = (kelmocore::IsBig(note.type) ? 2 : 0) + (kelmocore::IsKatsu(note.type) ? 1 : 0);
  const int toneId = static_cast<int>(note.type) - (kelmocore::IsBig(note.type) ? 2 : 1);

  const NormalNoteObject& object = Take(note.position);
  if (!look.isInvisible) {
    Show(*object.note, _heads[FirstFrames[image] + look.count % AnimationMaxes[image]], look.noteOrder);
  }
  Show(*object.tone, _tones[toneId], look.toneOrder);
}

RepeatedNoteCreator::RepeatedNoteCreator()
    : _heads(PlayArt::Series("repeated_note", 5)),
      _bodies(PlayArt::Series("body_note", 2)),
      _ends(PlayArt::Series("end_note", 2)) {}

void RepeatedNoteCreator::OnCreate() {
  PauseObservable::EveryUpdate().Subscribe(
      *this, [this] { _percent = std::exchange(_isRepeated, false) ? std::max(_percent - 0.02f, 0.f) : 0; });
}

Color RepeatedNoteCreator::Heat(int hits) {
  if (hits <= 0) return Color::White();
  _isRepeated = true;
  if (hits > std::exchange(_repeatedCount, hits)) _percent = std::min(_percent + 0.2f, 1.5f);
  const float cool = 1 - std::min(_percent, 1.f);
  return {1, cool, cool};
}

void RepeatedNoteCreator::Create(const NoteDrawParameter& note, const NoteLook& look) {
  constexpr float ToneStart = 26, ToneTile = 21, ToneCaps = 5;
  const int typeId = note.type == NoteType::BigRepeated ? 1 : 0;
  const float length = (note.end - note.position) * NoteUtility::WidthSize;
  const Color color = Heat(note.extraData);

  const RepeatedNoteObject& object = Take(note.position);
  if (!look.isInvisible) {
    Show(*object.note, _heads[typeId * AnimationMaxes[0] + look.count % AnimationMaxes[typeId]], look.noteOrder + 1);
    Show(object.body->SetColor(color), _bodies[typeId], look.noteOrder);
    Show(object.end->SetColor(color), _ends[typeId], look.noteOrder);
    Span(*object.body, 0, length);
    Span(*object.end, length, _ends[typeId].Size().x);
  }
  Span(*object.toneLine, ToneStart, (std::trunc(length / ToneTile) + 1) * ToneTile + ToneCaps);
  SetOrder(*object.toneLine, look.toneOrder);
  SetOrder(*object.tone, look.toneOrder);
}

BalloonNoteCreator::BalloonNoteCreator()
    : _heads(PlayArt::Series("balloon_note", AnimationMax)), _balloonSprite(PlayArt::Load("balloon")) {}

void BalloonNoteCreator::Create(const NoteDrawParameter& note, const NoteLook& look) {
  if (note.extraData > 0) return;
  const BalloonNoteObject& object = Take(note.state == NoteState::Drop ? note.end : std::max(note.position, 0.f));
  if (!look.isInvisible) {
    Show(*object.note, _heads[look.count % AnimationMax], look.noteOrder + 1);
    Show(*object.balloon, _balloonSprite, look.noteOrder);
  }
  SetOrder(*object.tone, look.toneOrder);
}

}  // namespace KELMO_APP::Scene::MelodyPlay::Note
