/*
 * Plays the short animations that answer the drum and the chart. The judgement word, the spark and
 * the rainbow each own one tween that is built once and restarted, so a new hit cuts the running
 * one short. Flying notes come from a pool instead, so several can be under way at once. The
 * branch sign makes a new tween for each move and has to end the old one first, since both would
 * drive the same sign.
 */
#include "play/hud/hit_effects.h"

#include "play/pause/pauser.h"

namespace KELMO_APP::Scene::MelodyPlay::UI {
namespace {

struct BranchBehaviour {
  float Move;
  int Type;
};

constexpr float Up = BranchAnimation::MoveY, Down = -BranchAnimation::MoveY;
// Indexed by the score's branch pattern. `Type` picks both the sign's sprite and the lane's
// colour: pattern 3 moves by -100 and ends on type 2.
constexpr std::array<BranchBehaviour, 6> Branches{{{Down, 1}, {Down, 2}, {Up, 0}, {Down, 2}, {Up, 0}, {Up, 1}}};
constexpr std::array<Color, 3> BranchColors{{Color::Clear(), {0.3f, 0.5f, 0.7f, 0.5f}, {0.7f, 0.3f, 0.7f, 0.5f}}};

/// Grows a node from nothing, quickly at first, and hides it at the end.
Tween Pop(Object& owner, Node& node, float seconds) {
  // The curve is in the lambda, hence the linear ease: halfway through, the scale is already 1 -
  // 0.5^5, about 0.97.
  return Animate(owner, 0, 1, seconds, [&node](float t) { node.SetScale(t < 1 ? 1 - std::pow(1 - t, 5.f) : 0); })
      .SetEase(Ease::Linear);
}

}  // namespace

JudgeEffect::JudgeEffect(SpriteRenderer& image, std::vector<Sprite> sprites)
    : _image(image), _sprites(std::move(sprites)) {
  _sequence =
      Pauser::Keep(Sequence(*this).Append(MoveYTo(image.GetNode(), Move, MoveTime)).Append(FadeTo(image, 0, FadeTime)));
}

void JudgeEffect::StartEffect(HitResultTypes hitType) {
  _image->SetSprite(_sprites.at(static_cast<std::size_t>(hitType)));
  _sequence.Restart();
}

HitEffect::HitEffect(SpriteRenderer& spark, std::vector<Sprite> hitSprites, SpriteRenderer& mark,
                     std::vector<Sprite> markSprites)
    : _renderer(spark), _hitSprites(std::move(hitSprites)), _mark(mark), _markSprites(std::move(markSprites)) {
  _sequence = Pauser::Keep(Pop(*this, spark.GetNode(), ScaleTime).OnComplete([this] { _mark->SetSprite({}); }));
}

void HitEffect::StartEffect(HitResultTypes hitType) {
  // Also guards the unchecked lookups below, as there are sprites for these two results only.
  if (hitType != HitResultTypes::Perfect && hitType != HitResultTypes::Good) return;
  _renderer->SetSprite(_hitSprites[static_cast<std::size_t>(hitType)]);
  _mark->SetSprite(_markSprites[static_cast<std::size_t>(hitType)]);
  _sequence.Restart();
}

void LineEffects::Flash(bool isDon) const {
  (isDon ? katsu : don)->SetActive(false);
  (isDon ? don : katsu)->SetActiveFrames();
}

void LineEffects::FlashInput(int input) const {
  // One rim bit is enough to make the wash katsu, even when a don bit is set too. `KindOf` settles
  // a mixed input the other way, as don.
  if (input != 0) Flash((input & InputPoint::Katsus) == 0);
}

void LineEffects::FlashHit(bool isDon) const {
  Flash(isDon);
  hit->SetActiveFrames();
}

void HitNoteObject::Initialize(Vec2 endPosition, float animationTime, std::function<float(float)> arc) {
  const auto fly = [this, endPosition, arc = std::move(arc)](float t) {
    GetNode().SetPosition({Lerp(StartPosition.x, endPosition.x, t), Lerp(StartPosition.y, endPosition.y, arc(t))});
  };
  // The pop shrinks only itself to nothing, so the note's own sprite has to be moved away at the
  // end.
  _sequence = Pauser::Keep(Sequence(*this)
                               .Append(Animate(*this, 0, 1, animationTime, fly).SetEase(Ease::Linear))
                               .Append(Pop(*this, *_effect, StopNoteTime))
                               .OnComplete([this] { GetNode().SetPosition(MelodyPlayUtility::OverPosition); }));
}

void HitNoteObject::Create(const Sprite& sprite) {
  _renderer->SetSprite(sprite);
  _sequence.Restart();
}

// Only the two kinds of roll take their colour from the drum; a balloon gives a big don whatever
// was struck.
HitNoteCreator::HitNoteType HitNoteCreator::KindOf(int input, NoteType noteType) {
  using enum HitNoteType;
  const bool isDon = (input & InputPoint::Dons) != 0;
  switch (noteType) {
      // clang-format off
    case NoteType::Katsu:
    case NoteType::Ka:          return Katsu;
    case NoteType::Repeated:    return isDon ? Don : Katsu;
    case NoteType::BigDon:
    case NoteType::Balloon:     return BigDon;
    case NoteType::BigKatsu:    return BigKatsu;
    case NoteType::BigRepeated: return isDon ? BigDon : BigKatsu;
    default:                    return Don;
      // clang-format on
  }
}

void HitNoteCreator::Create(int input, NoteType noteType) {
  TakeIdle().Create(_sprites[static_cast<std::size_t>(KindOf(input, noteType))]);
  if (kelmocore::IsBalloon(noteType)) _rainbowSequence.Restart();
}

HitNoteObject& HitNoteCreator::TakeIdle() {
  // A note stays busy for its flight and its pop, 0.45 + 1/12 = 0.53 seconds, so 15 hits a second
  // keep about 8 in use. The pool grows when none is idle and never shrinks.
  for (const Ref<HitNoteObject>& note : _hitNotes) {
    if (!note->IsActive()) return *note;
  }
  return *_hitNotes.emplace_back(Instantiate(_baseObject, GetNode(), "HitNote"));
}

BranchAnimation::BranchAnimation(SpriteRenderer& board, SpriteRenderer& scrolling, SpriteRenderer& lane,
                                 std::vector<Sprite> sprites)
    : _branchRenderer(board), _scrollRenderer(scrolling), _laneRenderer(lane), _branchSprites(std::move(sprites)) {}

void BranchAnimation::CreateBranch(bool isBranch) {
  // No pattern equals -1, so the first one of a play always scrolls.
  _branchPattern = -1;
  _isBranch = isBranch;
  _sequence.Kill();
  Settle(0);
  _laneRenderer->SetColor(BranchColors[0]);
  Node& board = _branchRenderer->GetNode().SetActive(isBranch).SetX(StartX);
  _sequence = MoveXTo(board, StartX + MoveX, AnimationTime);
}

void BranchAnimation::SetBranch(int pattern) {
  // The score comes on every step, so a repeated pattern must do nothing. The exchange stands last
  // so that an ignored pattern is not remembered.
  if (pattern >= 0 && _isBranch && std::exchange(_branchPattern, pattern) != pattern) Scroll(pattern);
}

void BranchAnimation::Scroll(int pattern) {
  const BranchBehaviour branch = Branches.at(pattern);
  _sequence.Kill(true);
  _scrollRenderer->SetSprite(_branchSprites[branch.Type]);
  _laneRenderer->SetColor(BranchColors[branch.Type]);
  // Both signs move together, one step apart: for a move of -100 the old one goes from 0 to -100
  // while the new one comes from 100 to 0. `Settle` then puts the new sprite on the board at 0,
  // where the scrolling sign has just arrived, so the swap does not show.
  _sequence = Animate(*this, 0, branch.Move, AnimationTime, [this, branch](float y) {
                _branchRenderer->GetNode().SetY(y);
                _scrollRenderer->GetNode().SetPosition({StartX + MoveX, y - branch.Move});
              }).OnComplete([this, branch] { Settle(branch.Type); });
  Pauser::AddTween(_sequence);
}

void BranchAnimation::Settle(int type) {
  _branchRenderer->SetSprite(_branchSprites[type]).GetNode().SetY(0);
  _scrollRenderer->GetNode().SetPosition(MelodyPlayUtility::OverPosition);
}

}  // namespace KELMO_APP::Scene::MelodyPlay::UI
