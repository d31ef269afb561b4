/*
 * Keeps the drummer's mood and shows it, as frames of pictures in one variant and as clips in the
 * other. Most reports are compared with the stored mood and cause a reaction only when they change
 * it. `React` drops reactions during a balloon, but the mood is stored all the same, and
 * `BalloonComplete` shows it afterwards through `Idle`. `Initialize` has to finish first, as it
 * readies the pictures and puts the drummer in its place.
 */
#include "play/character/performance_character.h"

#include "common/character/costume.h"
#include "content/prize/kelmo_possessions_prize_loader.h"
#include "play/pause/pauser.h"
#include "play/rules/play_layout.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

using Base = PerformanceCharacterBase;
using Frame = CharacterAnimation2d::Frame;

constexpr float TicksPerSecond = 60;

// Each entry is a picture's index and its length in ticks, 60 to the second. Two of 15 make half a
// second, one beat at a tempo of 120; the six of `GogoFrames` add up to 60, two beats.
constexpr Frame IdleFrames[] = {{2, 15}, {3, 15}};
constexpr Frame FullFrames[] = {{8, 15}, {9, 15}};
constexpr Frame MissFrames[] = {{0, 15}, {1, 15}};
constexpr Frame GogoFrames[] = {{4, 26}, {5, 2}, {6, 2}, {7, 26}, {6, 2}, {5, 2}};
constexpr Frame FullGogoFrames[] = {{10, 26}, {11, 2}, {12, 2}, {13, 26}, {12, 2}, {11, 2}};
constexpr Frame BalloonFrames[] = {{2, 20}};
constexpr Frame BlowingFrames[] = {{14, 20}};
constexpr Frame BalloonClearFrames[] = {{15, 20}};

}  // namespace

void Base::PlayGogo(bool on) {
  // The mood is stored before the reaction runs, so `Idle` already sees the new value.
  if (std::exchange(_state.isGogo, on) != on) React(on ? &Base::Gogo : &Base::GogoEnd);
}

void Base::PlayNorm(bool on) {
  if (std::exchange(_state.isNorm, on) != on) ReactOutsideGogo(on ? &Base::NormUp : &Base::NormDown);
}

void Base::PlayFullGage(bool on) {
  if (std::exchange(_state.isFull, on) != on) PlayIdle();
}

void Base::PlayHit(bool isMiss) {
  // Misses 1 to 5 only count up, the first also changing the mood; the sixth calls `OverMiss`, and
  // later ones do nothing until a hit sets the count back to 0.
  _missCount = isMiss ? _missCount + 1 : 0;
  if (_missCount == MissCount) return ReactOutsideGogo(&Base::OverMiss);
  if (std::exchange(_state.isMiss, isMiss) != isMiss) ReactOutsideGogo(&Base::Idle);
}

void Base::PlayBalloonStart() {
  // Comes first because it sets the balloon to level 0, which the next call raises to 1.
  ShowBalloon();
  BalloonIdle(1);
}

void Base::PlayBalloonHit(int level) {
  if (_isBalloon) BalloonHit(level);
}

void Base::PlayBalloonEnd(bool isClear) {
  if (!_isBalloon) return;
  if (isClear) {
    _balloonAnimation->Success();
    BalloonClear();
  } else {
    // A missed balloon ends with its flight, a cleared one with the drummer's own cheer.
    _balloonAnimation->Miss(Owned([this] { BalloonComplete(); }));
    BalloonMiss();
  }
}

void Base::Reset() {
  _state = {};
  _missCount = 0;
  GetNode().SetActive(true);
  ShowNormal();
}

void Base::BalloonComplete() {
  ShowNormal();
  Idle();
}

void Base::React(Reaction reaction) {
  if (!_isBalloon) (this->*reaction)();
}

void Base::ReactOutsideGogo(Reaction reaction) {
  if (!_state.isGogo) React(reaction);
}

void Base::ShowNormal() {
  _isBalloon = false;
  GetNode().SetPosition(_characterPosition);
  _canvas->SetSorting({PlayLayer::Character});
  // This can run the action of a flight under way, `BalloonComplete`, which comes back here. The
  // balloon has let go of its tween by then, so the second pass goes no deeper.
  _balloonAnimation->Hide();
}

void Base::ShowBalloon() {
  _isBalloon = true;
  GetNode().SetPosition(_balloonCharacterPosition);
  _canvas->SetSorting({PlayLayer::UI});
  _balloonAnimation->Show();
}

Task<> Base::BindCostumeAsync(std::string costumeId) {
  // A costume once bound stays, whatever id later plays pass. An id that is empty or not owned
  // leaves `_loader` empty, and `LoadPictures` then falls back on the default costume.
  if (_loader || costumeId.empty() || !KelmoPossessionsPrizeLoader::IsPossessionPrize(PrizeType::Costume, costumeId)) {
    co_return;
  }
  co_await _loader.emplace(std::move(costumeId)).BindRequestAsync();
}

Task<> PerformanceCharacter2d::Initialize(std::string costumeId) {
  co_await BindCostumeAsync(std::move(costumeId));
  // Done once, since a second subscription would advance the animation twice per update.
  if (!_isSetup) {
    _animation->Initialize(co_await LoadPictures(), IdleFrames);
    PauseObservable::EveryUpdate().Subscribe(*this, [this] { _animation->Advance(Time::Delta() * TicksPerSecond); });
    _isSetup = true;
  }
  Reset();
  PlayIdle();
}

Task<std::vector<Sprite>> PerformanceCharacter2d::LoadPictures() {
  if (!_loader) co_return Costume::Default(Costume::Use::Game).pictures;
  const auto textures = co_await _loader->LoadGameTexturesAsync();
  co_return std::vector<Sprite>(textures.begin(), textures.end());
}

void PerformanceCharacter2d::Idle() {
  // Gogo time hides a streak of misses; outside it a streak goes before a full gauge.
  if (_state.isGogo) return _animation->SetState(_state.isFull ? FullGogoFrames : GogoFrames);
  _animation->SetState(_state.isMiss ? MissFrames : _state.isFull ? FullFrames : IdleFrames);
}

void PerformanceCharacter2d::BalloonIdle(int level) {
  _balloonAnimation->SetLevel(level);
  _animation->SetState(BalloonFrames);
}

void PerformanceCharacter2d::BalloonHit(int level) {
  _balloonAnimation->SetLevel(level);
  // A hit at level 3 shows picture 3 while the drummer blows and 4 once the breath is over. After
  // level 5 the call asks for 6, which has no picture, so 5 stays.
  _animation->SetState(BlowingFrames, [this, level] { BalloonIdle(level + 1); });
}

void PerformanceCharacter2d::BalloonClear() {
  _animation->SetState(BalloonClearFrames, [this] { BalloonComplete(); });
}

void PerformanceCharacter2d::BalloonMiss() { _animation->SetState(BlowingFrames); }

Task<> AutoCharacterAnimation2d::Initialize(std::string costumeId) {
  co_await BindCostumeAsync(std::move(costumeId));
  Reset();
  // Not awaited: the scene is still inactive on the first play, and the animator starts only once it is shown.
  _animator->StartAnimationObservable().Subscribe(*this, [this] { PlayIdle(); });
}

void AutoCharacterAnimation2d::Idle() {
  _animator->Play(_state.isGogo ? "Gogo" : _state.isMiss ? "Miss" : _state.isFull ? "FullIdle" : "Idle");
}

void AutoCharacterAnimation2d::Combo() {
  // Checked here because `PlayCombo` goes through `React`, which does not look at gogo time.
  if (!_state.isGogo) PlayOnce("Combo");
}

void AutoCharacterAnimation2d::BalloonIdle(int level) {
  _balloonAnimation->SetLevel(level);
  // The empty action replaces that of a balloon just popped, which would otherwise end this one.
  _animator->Play("Balloon", {});
}

void AutoCharacterAnimation2d::BalloonClear() {
  _animator->Play("BalloonClear", [this] { BalloonComplete(); });
}

void AutoCharacterAnimation2d::PlayOnce(std::string_view clip) {
  // The clip to return to is chosen when this one ends, by the mood of that moment.
  _animator->Play(clip, [this] { PlayIdle(); });
}

}  // namespace KELMO_APP::Scene::MelodyPlay
