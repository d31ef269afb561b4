#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::MelodySelectV6::Parts {

/// The days until a date of fourteen digits, counting the day that has begun; at least 1.
int DaysUntil(std::string_view date);

/// A paper lantern that tells for how many more days a song can be played. It is hidden at first.
class DaysLeftOwner : public Component {
 public:
  static constexpr Vec2 Size{84, 72};

  /// Gives the node its size as well.
  static DaysLeftOwner& Build(Node& node);

  /// An empty date hides the badge.
  void SetDay(std::string_view date);

 private:
  Ref<Text> _day;
};

/// The tag on an event's banner: its days left, and whether only its prize exchange is still open.
class CollaboEventOwner : public Component {
 public:
  static constexpr int MaxDays = 99;

  /// Covers the banner's node.
  static CollaboEventOwner& Build(Node& node);

  void Show(std::string_view endDate, bool canPlay);

 private:
  Ref<Node> _prizeExchangePeriod;
  Ref<Text> _daysLeft;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6::Parts

namespace KELMO_APP::Scene {
using MelodySelectV6::Parts::CollaboEventOwner;
using MelodySelectV6::Parts::DaysLeftOwner;
}  // namespace KELMO_APP::Scene
