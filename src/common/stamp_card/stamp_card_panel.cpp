/*
 * Plays the stamp sounds, writes the end date, fills a page's slots and slides between pages.
 * `StampCardPanel::Initialize` sets the slots filled so far, and `StampAnimation` goes on from
 * there. The slider lays its pages side by side through their anchors.
 */
#include "common/stamp_card/stamp_card_panel.h"

#include "data/user/user_information.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::Common::StampCard {
namespace {

constexpr float AnimationTime = 0.2f;

}  // namespace

void StampSound::Initialize() {
  // The sheet is added once however often this is called, and the same flag lets `OnDestroy`
  // remove it only if it was added.
  if (_isInitialize) return;
  Audio::Instance().AddCueSheet(Sheet, "Cri/stamp.acb");
  _isInitialize = true;
}

void StampSound::OnDestroy() {
  if (_isInitialize) Audio::Instance().RemoveCueSheet(Sheet);
}

void StampSound::Play(const char* cue) {
  if (!_isInitialize) return;
  _source.SetCue(Sheet, cue);
  _source.SetVolume(UserInformation::MelodyPlaySettingProperty().SEVolumeToCriValue());
  _source.Play();
}

void Expiration::SetExpiration(DateTime date) {
  // The table starts with Sunday, so `DayOfWeek` has to run from 0 for Sunday to 6. `at` throws
  // for anything else.
  static constexpr std::array Weekdays{"日", "月", "火", "水", "木", "金", "土"};
  _text->SetText(fmt::format("{}月{}日({}) {}時{}分まで", date.Month(), date.Day(), Weekdays.at(date.DayOfWeek()),
                             date.Hour(), date.Minute()));
}

void StampCardPanel::Initialize(LockType status, int count, DateTime expiration) {
  _expiration->SetExpiration(expiration);
  // `Active` is 3, one past the last cover, so it matches none and hides them all.
  for (std::size_t i = 0; i < _covers.size(); ++i) _covers[i]->SetActive(LockType(i) == status);
  _count = std::clamp(count, 0, static_cast<int>(_icons.size()));
  for (int i = 0; i < std::ssize(_icons); ++i) _icons[i]->Initialize(i < _count);
  _clear->SetAlpha(0).GetNode().SetActive(false);
}

Task<> StampCardPanel::StampAnimation(int count, bool isClear) {
  // `_count` is also the index of the next empty slot. With 10 slots, 8 filled and 3 to add, slots
  // 8 and 9 are stamped and the third stamp is dropped.
  for (; count > 0 && _count < std::ssize(_icons); --count, ++_count) {
    co_await _icons[_count]->StartAnimation([sound = _sound] { sound->PlayStamp(); });
  }
  if (isClear) co_await ClearAnimation();
}

Task<> StampCardPanel::ClearAnimation() {
  _clear->GetNode().SetActive(true);
  DisplayClearBlackPanel(true);
  co_await FadeTo(*_clear, 1, AnimationTime);
  // The last card has no clip of its own: its banner simply stands there.
  if (_isComplete) co_return _sound->PlayComplete();
  _sound->PlayClear();
  co_await PopBanner();
}

void StampCardSlider::SetCards(std::vector<Ref<Node>> cards) {
  _cards = std::move(cards);
  _page = 0;
}

void StampCardSlider::SetPage(int page) {
  if (!Has(page)) return;
  _page = page;
  for (int i = 0; i < std::ssize(_cards); ++i) {
    // With page 2 shown, card 1 spans -1 to 0 and card 3 spans 1 to 2. Only direct neighbours are
    // active, ready to slide in.
    const auto offset = static_cast<float>(i - page);
    _cards[i]->SetAnchors({offset, 0}, {offset + 1, 1}).SetActive(std::abs(i - page) <= 1);
  }
}

Task<> StampCardSlider::Slide(Direction direction) {
  if (!CanSlide(direction)) co_return;
  const int target = _page + static_cast<int>(direction);
  const auto away = -static_cast<float>(direction);
  SoundPlayer::PlaySelect();
  // Not awaited, so both cards move together. Going right, `away` is -1 and the old card leaves to
  // the left.
  AnchorsTo(*_cards[_page], {away, 0}, {away + 1, 1}, AnimationTime);
  co_await AnchorsTo(*_cards[target], {0, 0}, {1, 1}, AnimationTime);
  // `_page` changes only now, and the next neighbour is switched on.
  SetPage(target);
}

}  // namespace KELMO_APP::Scene::Common::StampCard
