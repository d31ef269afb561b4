/*
 * Turns notes into sprites on the lane. A Create picks the pictures, takes an object at the note's
 * position, then sets its sprites and drawing orders; rolls are also stretched to their length and
 * tinted by recent hits. With isInvisible set, the head and body pictures are passed over, but the
 * label is still placed. The tint outlives single draws, so it cools on the update clock.
 */
#include "play/note/note_creators.h"

#include "play/pause/pauser.h"
#include "play/rules/play_art.h"

namespace KELMO_APP::Scene::MelodyPlay::Note {
namespace {

void SetOrder(SpriteRenderer& renderer, int order) { renderer.SetSorting({PlayLayer::Notes, order}); }

void Show(SpriteRenderer& renderer, const Sprite& sprite, int order) {
  // The lane is redrawn often, so a picture that is already set is not set again.
  if (renderer.GetSprite() != sprite) renderer.SetSprite(sprite);
  SetOrder(renderer, order);
}

/// Makes the picture reach from `left` over that width and, when given, that height.
void Span(const SpriteRenderer& renderer, float left, float width, std::optional<float> height = {}) {
  const Vec2 size = renderer.GetSprite().Size();
  // X is the middle of the span: a picture 40 wide, spanning 100 from 0, sits at 50 with a scale
  // of 2.5.
  renderer.GetNode().SetX(left + width / 2).SetScale({width / size.x, height.value_or(size.y) / size.y});
}

/// Lays the end piece from the head over that size: the cap keeps its width at the right, and the band stretches
/// over the rest. A piece narrower than its cap squeezes the cap.
void SpanEndPiece(const RepeatedNoteObject& roll, Vec2 size) {
  // With a cap of 30, a size of 100 gives a band of 70 and then the cap; a size of 20 gives no
  // band and a cap squeezed to 20. The sprites must be set before this, as their sizes are read.
  const float cap = std::min(roll.end->GetSprite().Size().x, size.x);
  Span(*roll.body, 0, size.x - cap, size.y);
  Span(*roll.end, size.x - cap, cap, size.y);
}

}  // namespace

NormalNoteCreator::NormalNoteCreator()
    : _heads(PlayArt::Series("normal_note", 10)), _tones(PlayArt::Series("normal_tone", 7)) {}

void NormalNoteCreator::Create(const NoteDrawParameter& note, const NoteLook& look) {
  // Gives 0 for a small don, 1 for a small katsu, and 2 and 3 for the big ones.
  const int image = (kelmocore::IsBig(note.type) ? 2 : 0) + (kelmocore::IsKatsu(note.type) ? 1 : 0);
  const int toneId = static_cast<int>(note.type) - (kelmocore::IsBig(note.type) ? 2 : 1);

  const NormalNoteObject& object = Take(note.position);
  if (!look.isInvisible) {
    // The lane's count can exceed this head's own number of frames, so the remainder keeps it
    // within its run of pictures.
    Show(*object.note, _heads[FirstFrames[image] + look.count % AnimationMaxes[image]], look.noteOrder);
  }
  Show(*object.tone, _tones[toneId], look.toneOrder);
}

RepeatedNoteCreator::RepeatedNoteCreator()
    : _notes(PlayArt::Series("repeated_note", 5)),
      _heads(PlayArt::Series("head_note", 2)),
      _bodies(PlayArt::Series("body_note", 2)),
      _ends(PlayArt::Series("end_note", 2)) {}

void RepeatedNoteCreator::OnCreate() {
  // Heat fades by 0.02 an update while a roll with hits is being drawn. An update with no such
  // draw since the last one drops it to 0.
  PauseObservable::EveryUpdate().Subscribe(
      *this, [this] { _percent = std::exchange(_isRepeated, false) ? std::max(_percent - 0.02f, 0.f) : 0; });
}

Color RepeatedNoteCreator::Heat(int hits) {
  if (hits <= 0) return Color::White();
  _isRepeated = true;
  // Only a rise in hits adds heat, so redrawing the same count does not. One rise from 0 gives 0.2
  // and the colour {1, 0.8, 0.8}. The colour is full at 1 but heat runs on to 1.5, which keeps it
  // full for about 25 updates after the last hit.
  if (hits > std::exchange(_repeatedCount, hits)) _percent = std::min(_percent + 0.2f, 1.5f);
  const float cool = 1 - std::min(_percent, 1.f);
  return {1, cool, cool};
}

void RepeatedNoteCreator::Create(const NoteDrawParameter& note, const NoteLook& look) {
  using Object = RepeatedNoteObject;
  constexpr float ToneStart = 26, ToneTile = 21, ToneCaps = 5;
  const std::size_t typeId = note.type == NoteType::BigRepeated ? 1 : 0;
  const float length = (note.end - note.position) * NoteUtility::WidthSize;
  const Color color = Heat(note.extraData);

  const float cut = typeId == 1 ? Object::BigSpace : Object::NormalSpace;
  // A roll shorter than its cut takes the difference off the end piece.
  const float center = std::max(length - cut, 0.f);
  // With a cut of 50, a length of 80 adds 30 to the end piece through `center`, and a length of 30
  // takes 20 off here.
  const float endX = Object::EndSizeX[typeId] + std::min(length - cut, 0.f);

  const RepeatedNoteObject& object = Take(note.position);
  if (!look.isInvisible) {
    // The big roll's frames follow the normal roll's in one series. One order higher keeps this
    // picture above the head, body and end.
    Show(*object.note, _notes[typeId * AnimationMaxes[0] + look.count % AnimationMaxes[typeId]], look.noteOrder + 1);
    Show(object.head->SetColor(color), _heads[typeId], look.noteOrder);
    object.head->GetNode().SetX(Object::HeadPositionX[typeId]);
    Show(object.body->SetColor(color), _bodies[typeId], look.noteOrder);
    Show(object.end->SetColor(color), _ends[typeId], look.noteOrder);
    SpanEndPiece(object, {endX + center, Object::EndSizeY[typeId]});
  }
  // Rounds up to whole tiles and adds the caps: a length of 50 gives (2 + 1) * 21 + 5 = 68.
  Span(*object.toneLine, ToneStart, (std::trunc(length / ToneTile) + 1) * ToneTile + ToneCaps);
  SetOrder(*object.toneLine, look.toneOrder);
  SetOrder(*object.tone, look.toneOrder);
}

BalloonNoteCreator::BalloonNoteCreator()
    : _heads(PlayArt::Series("balloon_note", AnimationMax)), _balloonSprite(PlayArt::Load("balloon")) {}

void BalloonNoteCreator::Create(const NoteDrawParameter& note, const NoteLook& look) {
  // Left before Take, so such a balloon uses no object.
  if (note.extraData > 0) return;
  // A balloon that has come past 0 waits there, so -0.1 becomes 0; a dropped one moves on with its
  // end.
  const BalloonNoteObject& object = Take(note.state == NoteState::Drop ? note.end : std::max(note.position, 0.f));
  if (!look.isInvisible) {
    Show(*object.note, _heads[look.count % AnimationMax], look.noteOrder + 1);
    Show(*object.balloon, _balloonSprite, look.noteOrder);
  }
  SetOrder(*object.tone, look.toneOrder);
}

}  // namespace KELMO_APP::Scene::MelodyPlay::Note
