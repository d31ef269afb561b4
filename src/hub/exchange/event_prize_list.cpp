/*
 * Shows an event's prizes as a row of cards and keeps them in step with the player's points and
 * exchanges. CreateItem fills the row once, then UpdateItem redraws a single card and
 * SetIsExchanged decides anew which cards can be tapped. Drawing and tapping are separate, so a
 * change of ownership needs both calls, in that order.
 */
#include "hub/exchange/event_prize_list.h"

#include "common/event/kelmo_event_common_constant.h"
#include "common/prize/prize_kind.h"
#include "content/event/kelmo_event_texture_loader.h"
#include "framework/sound/sound_player.h"
#include "framework/time/absolute_timer.h"
#include "network/connection/web_request_texture.h"

namespace KELMO_APP::Scene::PointPrizeExchange {

using Common::PrizeKind;

void EventPrizeItemPanel::Create(EventPrize data) {
  // Runs again after an exchange, so each part of the tag is switched both on and off here. The
  // pictures from LoadTexture are left alone.
  _data = std::move(data);
  _type->SetText(PrizeKind::Title(Type()));
  _name->SetText(_data->Name);
  // The number is padded to six places: 500 becomes three spaces and 500, followed by the unit.
  _pointText->SetText(fmt::format("{:6}{}", _data->Point, KelmoEventCommonConstant::PointName));
  _pointText->GetNode().SetActive(!_data->IsExchanged);

  // An owned song whose limit has passed has hasLimit true, the date off and the expiry on. Any
  // other kind of owned prize has hasLimit false, and its tag goes.
  const bool hasLimit = _data->IsExchanged && Type() == PrizeType::Melody;
  if (hasLimit) _dateText->SetText(Limit().Format("yyyy年MM月dd日 HH時mm分ss秒") + " まで");
  _dateText->GetNode().SetActive(hasLimit && !IsExpired());
  _sale->SetActive(IsExpired());
  _tag->SetActive(!_data->IsExchanged || hasLimit);
}

void EventPrizeItemPanel::SetIsExchanged(int point) {
  // With 300 points, a card priced at 300 can be tapped and one at 301 cannot. For an owned prize
  // the points no longer count, only whether a song has expired.
  const bool isAvailable = _data->IsExchanged ? !IsExpired() : point >= _data->Point;
  _button->SetInteractable(isAvailable && PrizeKind::IsKnown(Type()));
}

Task<> EventPrizeItemPanel::LoadTexture(std::string eventId) {
  KelmoEventTextureLoader loader(eventId);
  co_await loader.BindRequestAsync();
  const Sprite own = co_await loader.LoadPrizeIconAsync(_data->Id);
  const Sprite icon = own ? own : PrizeKind::GetIcon(Type());
  _icon->SetSprite(icon).GetNode().SetActive(bool(icon));

  if (_data->TitleImage.empty()) co_return;
  const auto title = co_await WebRequestTexture::DownloadTextureAsObservable(_data->TitleImage);
  if (title.HasError()) co_return;
  // The name is hidden only after its picture has arrived, so a failed download never leaves the
  // card without a caption.
  _title->SetSprite(title.result).GetNode().SetActive(true);
  _name->GetNode().SetActive(false);
}

DateTime EventPrizeItemPanel::Limit() const { return StringAndDateConverter::Convert(_data->ExchangedDate); }

bool EventPrizeItemPanel::IsExpired() const {
  return _data->IsExchanged && Type() == PrizeType::Melody && Limit() < AbsoluteTimer::GetCurrentTime();
}

Task<> EventPrizeItemHandler::CreateItem(std::string eventId, std::vector<EventPrize> datas,
                                         std::function<void(EventPrize)> onClick) {
  // Each card waits for its pictures before the next is made, which keeps the order of the list. A
  // card takes clicks only from then on, and Arrange comes last because it measures the whole row.
  for (const EventPrize& data : datas) {
    auto& panel = Instantiate(EventPrizeItemPanel::Build, _parent->GetNode(), data->Name);
    panel.Create(data);
    co_await panel.LoadTexture(eventId);
    panel.OnClickObservable().Subscribe(*this, [onClick, data] {
      SoundPlayer::PlayOK();
      onClick(data);
    });
    _items.emplace_back(panel);
  }
  Arrange();
}

void EventPrizeItemHandler::UpdateItem(const EventPrize& data) {
  // An id without a card is passed over.
  const auto panel = std::ranges::find(_items, data->Id, [](const auto& item) { return item->Data().Id; });
  if (panel != _items.end()) (*panel)->Create(data);
}

void EventPrizeItemHandler::SetIsExchanged(int hasPoint) {
  for (const auto& item : _items) item->SetIsExchanged(hasPoint);
}

int EventPrizeItemHandler::ExchangedPrizesCount() const {
  return static_cast<int>(std::ranges::count_if(_items, [](const auto& item) { return item->Data().IsExchanged; }));
}

}  // namespace KELMO_APP::Scene::PointPrizeExchange
