/*
 * Runs the character and the rain on a result screen. `Prepare` loads the costume, starts the idle
 * frames and fires a one-shot subject; the outcomes subscribe to that subject, so they can be
 * asked for before or after loading ends. The frame tables index the picture list that `Costume`
 * gives for a result.
 */
#include "common/character/result_character.h"

#include "common/character/costume.h"

namespace KELMO_APP::Scene::MelodyPlayResult {
namespace {

using Frame = CharacterAnimation2d::Frame;

constexpr Frame Idle[] = {{0, 15}, {1, 15}};
constexpr Frame Failed[] = {{2, 15}, {3, 15}, {4, 15}};
constexpr Frame Succeeded[] = {{5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}, {11, 25}};
// A position in `Succeeded`, not a picture number: entry 6 is picture 11, the one with the longest
// duration.
constexpr int JumpAnimationIndex = 6;
constexpr float HalfJumpSeconds = 10 / 60.f;

}  // namespace

void RainDrop::PlayRainDrop() {
  _cloud->SetActive(true);
  const float rowHeight = _rainBase.Size().y;
  const float distance = _rainParent->Size().y - rowHeight;
  // In this interval a row falls by exactly its own height, so the next one joins it without a
  // gap. With rows of 50 and a distance of 210 it is 3 * 50 / 210, about 0.71 seconds.
  Interval(AnimationTime * rowHeight / distance).Subscribe(*this, [this, distance] { Drop(distance); });
  _animator->Play("Cloud");
}

void RainDrop::Drop(float distance) {
  // Rows that have landed are used again; a new one is made only while all the others are still
  // falling.
  auto idle = std::ranges::find_if(_rains, [](const Ref<Node>& row) { return !row->IsActive(); });
  if (idle == _rains.end()) {
    idle = _rains.emplace(idle, _rainParent->AddChild("Rain").Place(Anchor::Top, {}, _rainBase.Size()));
    (*idle)->Add<Image>(_rainBase);
  }
  Node& row = (*idle)->SetActive(true).SetY(0);
  MoveYTo(row, -distance, AnimationTime).SetEase(Ease::Linear).OnComplete([&row] { row.SetActive(false); });
}

void PerformanceCharacterHandler::Initialize(std::string costumeId, bool /*is3d*/) {
  Start(Prepare(std::move(costumeId)));
}

Task<> PerformanceCharacterHandler::Prepare(std::string costumeId) {
  Costume costume = co_await Costume::LoadOrDefaultAsync(std::move(costumeId), Costume::Use::Result);
  _animation->Initialize(std::move(costume.pictures), Idle);
  _character->SetActive(true);
  _initializeSubject.Fire();
}

void PerformanceCharacterHandler::PlayClear(Action complete) {
  _initializeSubject.Subscribe(*this, [this, complete = std::move(complete)] {
    _effect->Play("Flower");
    _animation->SetState(Succeeded, complete);
  });
}

void PerformanceCharacterHandler::PlayFailure(Action complete) {
  _initializeSubject.Subscribe(*this, [this, complete = std::move(complete)] {
    _effect->Play("Water");
    _rain->PlayRainDrop();
    _animation->SetState(Failed, complete, CharacterAnimation2d::Ending::Hold);
  });
}

void PerformanceCharacterHandler::OnUpdate() {
  if (_animation->AdvanceFrame() && _animation->IsAt(Succeeded[JumpAnimationIndex])) Jump();
}

void PerformanceCharacterHandler::Jump() {
  // The flip book's own node moves, and the shadow is its sibling, so the shadow stays on the
  // ground.
  Node& body = _animation->GetNode();
  Sequence(body)
      .Append(MoveYTo(body, _jumpHeight, HalfJumpSeconds).SetEase(Ease::OutQuart))
      .Append(MoveYTo(body, 0, HalfJumpSeconds).SetEase(Ease::InQuart));
}

}  // namespace KELMO_APP::Scene::MelodyPlayResult
