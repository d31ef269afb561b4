#pragma once

#include "data/event/event_caches.h"
#include "data/song/prize_type.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Scene::PointPrizeExchange {

using EventPrize = EventPrizeCacheData::Entry;

/// The card of one prize on offer.
class EventPrizeItemPanel : public Component {
 public:
  static EventPrizeItemPanel& Build(Node& node);

  const EventPrizeData& Data() const { return *_data; }
  const Observable<>& OnClickObservable() const { return _button->OnClick(); }

  /// Shows the price, or that the prize is the player's, with a song's time limit.
  void Create(EventPrize data);
  /// Lets the card be tapped if the prize can be had, or fetched again, with that many points.
  void SetIsExchanged(int point);
  /// Without its own pictures, the card keeps the icon of its kind and its name in plain text.
  Task<> LoadTexture(std::string eventId);

 private:
  PrizeType Type() const { return PrizeType(_data->Type); }
  DateTime Limit() const;
  bool IsExpired() const;

  Ref<Button> _button;
  Ref<Text> _type;
  Ref<Image> _icon;
  Ref<Image> _title;
  Ref<Text> _name;
  Ref<Text> _pointText;
  Ref<Text> _dateText;
  /// Holds the price, the limit or the expiry, and goes when none of them shows.
  Ref<Node> _tag;
  Ref<Node> _sale;
  EventPrize _data;
};

/// The row of an event's prizes.
class EventPrizeItemHandler : public Component {
 public:
  static EventPrizeItemHandler& Build(Node& node);

  Task<> CreateItem(std::string eventId, std::vector<EventPrize> datas, std::function<void(EventPrize)> onClick);
  void UpdateItem(const EventPrize& data);
  void SetIsExchanged(int hasPoint);
  int ExchangedPrizesCount() const;

 private:
  /// Part of the template: centres a row that is too short to scroll.
  void Arrange();

  Ref<LayoutGroup> _parent;
  std::vector<Ref<EventPrizeItemPanel>> _items;
};

}  // namespace KELMO_APP::Scene::PointPrizeExchange
