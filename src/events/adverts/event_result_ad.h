#pragma once

#include "events/adverts/ad_point_utility.h"
#include "events/map/stage_rules.h"

namespace KELMO_APP::Scene::EventResult::AdPoint {

/// The one advert for extra points that a stage's result may offer.
class EventResultAd {
 public:
  using Result = MelodyPlayResult::ResultScoreParameter;

  static constexpr const char* ClearAdTitle = "ラッキーボーナス";
  static constexpr const char* ClearFailedAdTitle = "チャンスボーナス";

  /// How much of its targets a play achieved on average, in percent; not a number for a stage that has none.
  static float CheckTargetNear(const Result& score, const CollaboEventMelodyData& stage);

  /// Decides on the offer. There is none without the server's answer to the play.
  void Initialize(Stage stage, const Result& score, const std::optional<EventResultEntry>& result);
  bool IsShowAd() const { return _adType.has_value(); }
  /// Makes the offer, if there is one, and ends when the player is done with it.
  Task<> ShowAdDialog();

 private:
  bool Applies(ResultAdType type, const Result& score, int point) const;
  Task<EventAdvert::Answer> Offer();
  Task<> ShowAd();
  static void ShowAdCancel();

  Stage _stage;
  std::optional<ResultAdType> _adType;
  int _adPoint = 0;
};

/// A small window that pops open, and shows its contents once it has.
class AdPointWindow : public Component {
 public:
  static constexpr float ScaleTime = 0.2f;

  /// Built closed.
  static AdPointWindow& Build(Node& node);

  void Show();
  void Close();

 private:
  Ref<Node> _window;
  Ref<Node> _contents;
};

}  // namespace KELMO_APP::Scene::EventResult::AdPoint
