/*
 * Turns touches, or the next note, into InputPoint bits. For a touch, ManualInput asks the two
 * KelmoInput areas whether it struck the face or the rim, pairs it with a hit still held on the
 * other side, and restarts the picture's bounce for the sides struck. AutoInput answers from the
 * note type alone and counts calls to space its strikes. Initialize has to run before touches
 * count, because it loads the masks.
 */
#include "play/input/drum_input.h"

#include "play/pause/pauser.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

constexpr int LeftBits = InputPoint::LeftDon | InputPoint::LeftKatsu;
constexpr int RightBits = InputPoint::RightDon | InputPoint::RightKatsu;

}  // namespace

// A long note strikes and then returns 0 while the delay runs down: a roll gives one strike in
// five calls, another long note one in two. A note that is not long clears the delay, so the next
// roll strikes at once.
int AutoInput::SetNextNote(NoteType noteType) {
  if (!kelmocore::IsLong(noteType)) {
    _repeatedDelayFrame = 0;
  } else if (_repeatedDelayFrame > 0) {
    --_repeatedDelayFrame;
    return 0;
  } else {
    _repeatedDelayFrame = kelmocore::IsRoll(noteType) ? RepeatedDelayFrame : BalloonDelayFrame;
  }

  if (noteType == NoteType::BigDon || noteType == NoteType::BigRepeated) return InputPoint::Dons;
  if (noteType == NoteType::BigKatsu) return InputPoint::Katsus;
  if (kelmocore::IsKatsu(noteType)) return OneHand(InputPoint::LeftKatsu, InputPoint::RightKatsu);
  if (kelmocore::IsDon(noteType) || kelmocore::IsLong(noteType))
    return OneHand(InputPoint::LeftDon, InputPoint::RightDon);
  return 0;
}

void KelmoInput::LoadMask() {
  // Double has no mask of its own. It can borrow Small's because both are 420 by 320 in
  // DefaultSize, which GetInputType uses for the row width.
  const KelmoType type = _kelmoType == KelmoType::Double ? KelmoType::Small : _kelmoType;
  const std::string path = fmt::format("MelodyItems/InputMask/kelmo_mask_{}", static_cast<int>(type));
  if (!Resources::Exists(path)) throw std::logic_error(fmt::format("InputMaskの読込に失敗しました >> [{}]", path));
  _masks = Resources::LoadBytes(path);
}

KelmoInput::InputType KelmoInput::GetInputType(Vec2 screenPoint) const {
  if (_masks.empty() || !GetNode().LocalRect().Contains(ScreenToLocal(GetNode(), screenPoint))) return InputType::None;

  const Vec2 size = DefaultSize[static_cast<std::size_t>(_kelmoType)];
  const Rect picture = _image->LocalRect();
  // Scales the point from the picture's rectangle to mask pixels. The mask holds one byte a pixel,
  // row after row: in a 420-wide mask, pixel {10, 2} is byte 2 * 420 + 10 = 850.
  const Vec2 pixel = (ScreenToLocal(*_image, screenPoint) - picture.Min()) / picture.Size() * size;
  // An x outside the row would read a byte of a neighbouring row, so it is settled here as the
  // rim.
  if (pixel.x < 0 || pixel.x >= size.x) return InputType::Katsu;
  // Clamped first, as a negative float has no defined conversion to an unsigned index. A row
  // beyond the other end fails the size test below and counts as rim.
  const auto row = static_cast<std::size_t>(std::max(pixel.y, 0.f));
  const std::size_t index = row * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(pixel.x);
  return index < _masks.size() && _masks[index] != 0 ? InputType::Don : InputType::Katsu;
}

KelmoAnimation::KelmoAnimation(std::vector<Ref<Image>> kelmoImages, CanvasGroup& canvasGroup)
    : _kelmoImages(std::move(kelmoImages)), _canvasGroup(canvasGroup) {
  for (const Ref<Image>& image : _kelmoImages) {
    const auto scale = [image](float value) { image->GetNode().SetScale(value); };
    _sequence.push_back(Pauser::Keep(Animate(*this, DefaultInputScale, 1, AnimationTime, scale)));
  }
}

void KelmoAnimation::SetKelmoImage(const Sprite& picture) {
  Preload(picture);
  for (const Ref<Image>& image : _kelmoImages) image->SetSprite(picture);
}

// With a single drum, front and back are the same tween, so either side moves the one picture.
void KelmoAnimation::StartAnimation(Position position) {
  (position == Position::Left ? _sequence.front() : _sequence.back()).Restart();
}

void ManualInput::Initialize(std::span<const Sprite> pictures, bool isAlpha) {
  for (const Ref<KelmoInput>& side : {_leftInput, _rightInput}) {
    Node& area = side->GetNode();
    area.SetAnchors(area.AnchorMin(), {area.AnchorMax().x, TouchAreaHeight()});
    side->LoadMask();
  }
  // `pictures` must reach this drum's size index, which is not checked here.
  _kelmoAnimation->SetKelmoImage(pictures[static_cast<std::size_t>(_kelmoSize)]);
  _kelmoAnimation->SetAlpha(isAlpha);
}

// Works in design units and divides by the canvas height at the end. With no unsafe strip and a
// height equal to the design's, the area reaches UpperSize, 160, below the design's top. Half of
// any height beyond `base` is also left out.
float ManualInput::TouchAreaHeight() const {
  constexpr Vec2 design = MelodyPlayUtility::DefaultSize;
  const ApplicationScreen& screen = ApplicationScreenThrottle::ScreenRatioFor16x9();
  const Vec2 shape = screen.GetScreenRatio();
  // The strip below the safe area is measured apart: the area's reach is worked out on the safe height, and then
  // starts from the strip's top.
  const float unsafe = Screen::SafeArea().Min().y * screen.Ratio().y;
  float height = shape.y * design.x / shape.x - unsafe;
  if (height < design.y) height = design.y - unsafe;
  const float base =
      design.y * (ApplicationScreenThrottle::Is4x3Screen() ? design.x / MelodyPlayUtility::ShortSize.x : 1);
  const float extra = std::max(0.f, height - base);
  const float canvasHeight = design.y + static_cast<float>(MelodyPlayUtility::GetSpace());
  return (unsafe + height - extra / 2 - (height - extra) / design.y * UpperSize) / canvasHeight;
}

void ManualInput::OnCreate() {
  // A held hit lapses on the third update after it, as StrongInputWaitTime is 3; after that, the
  // other hand starts a new hit.
  PauseObservable::EveryUpdate().Subscribe(*this, [this] {
    if (_timer > 0 && --_timer == 0) _inputHold = 0;
  });
}

void ManualInput::OnUpdate() {
  platform::DrumKeys::Points points;
  std::ranges::transform(_keyCaps, points.begin(),
                         [](const Ref<Node>& cap) { return Camera::Main().WorldToScreen(cap->WorldPosition()); });
  _drumKeys->SetPoints(points);
}

int ManualInput::UpdateInput() {
  _input = 0;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    // Asked in a statement of its own because both calls change the held hit, and the operands of
    // | have no fixed order.
    const int left = SideInput(*_leftInput, LeftBits, touch.position);
    _input |= left | SideInput(*_rightInput, RightBits, touch.position);
  }
  if (_input & LeftBits) _kelmoAnimation->StartAnimation(KelmoAnimation::Position::Left);
  if (_input & RightBits) _kelmoAnimation->StartAnimation(KelmoAnimation::Position::Right);
  return _input;
}

// A first left don is held and returned alone. A right don before the timer ends finds it, returns
// both don bits and clears the hold, so a third hit starts afresh. A hit of the other kind, or on
// the same side, replaces the hold and restarts the timer.
int ManualInput::SideInput(const KelmoInput& side, int sideBits, Vec2 point) {
  // A side that has already given both its bits in this update takes no further touch.
  if ((_input & sideBits) == sideBits) return 0;
  const KelmoInput::InputType type = side.GetInputType(point);
  if (type == KelmoInput::InputType::None) return 0;

  const int bothHands = type == KelmoInput::InputType::Don ? InputPoint::Dons : InputPoint::Katsus;
  const bool isStrong = (_inputHold & bothHands & ~sideBits) != 0;
  _inputHold = isStrong ? 0 : bothHands & sideBits;
  _timer = isStrong ? 0 : StrongInputWaitTime;
  return isStrong ? bothHands : _inputHold;
}

}  // namespace KELMO_APP::Scene::MelodyPlay
