/*
 * Runs the stage map's advert button from the tap to the payout. A tap opens the offer, and the
 * answer leads to nothing, to the bonus request, or to an advert followed by a reward request.
 * Whether the event's status is special decides the label, the points offered and the counters,
 * and GetReward sets that status for the next round. Initialize must come before a tap, since the
 * steps look the status up by the stored event id.
 */
#include "events/adverts/event_show_ad.h"

#include "common/event/event_points.h"
#include "common/event/kelmo_event_common_constant.h"
#include "data/save/side_files.h"
#include "events/adverts/ad_point_utility.h"
#include "events/map/stage_rules.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/input/input_lock.h"
#include "network/adverts/admob_reader.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/event/event_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::ShowAd {
namespace {

using namespace EventResult::AdPoint;
using enum FirebaseAnalyticsDefine::CollaboEventType;

// An empty code doesn't equal the event-over code, so it gets the plain message.
void ShowFailure(std::optional<int> code, const char* message) {
  if (code == KelmoEventCommonConstant::EventOverCode) return ShowEventPeriodDialog();
  DialogHandler::ShowOKErrorDialog(message);
}

}  // namespace

void EventShowAd::Initialize(std::string eventId, int adPoint, int special, int bonus) {
  _eventId = std::move(eventId);
  _adPoint = adPoint;
  _special = special;
  _bonus = bonus;
  ChangeAdButton();
}

void EventShowAd::OnClickSeeAds() {
  SoundPlayer::PlayOK();
  Start(ShowAdDialog());
}

Task<> EventShowAd::ShowAdDialog() {
  const bool isSpecial = PlayerStatusOf(_eventId).IsSpecial;
  const EventAdvert::Offer offer{
      .title = "動画広告を見る",
      .message = fmt::format("{}を視聴し、ポイントを獲得しますか？", isSpecial ? "スペシャル広告" : "広告"),
      .point = isSpecial ? _special : _adPoint,
      .bonus = _bonus};
  const auto answer = co_await EventAdvert::Ask(_eventId, offer);
  if (answer == EventAdvert::Answer::Decline) co_return;
  if (answer == EventAdvert::Answer::Watch) co_return co_await ShowAd();
  const std::optional<int> code = co_await EventAdvert::GetBonusPoint(_eventId);
  if (code != 0) ShowFailure(code, EventAdvert::BonusFailedMessage);
}

Task<> EventShowAd::ShowAd() {
  // Checked before the wait, so a player who has used up the day's adverts isn't held up for one.
  if (!AdPointUtility::IsAdRewardAlwaysShow()) {
    DialogHandler::ShowOKDialog(NotRemainedAdMessage);
    co_return;
  }
  if (!co_await WaitForAdvert()) co_return;

  CollaboAdRecordProperty& counts = SaveCollaboAdRecord::Property();
  if (PlayerStatusOf(_eventId).IsSpecial) {
    FirebaseAnalyticsHandler::ClickCollaboAds(ClickCollaboSpecialAds, ++counts._specialAdClickCount);
  } else {
    FirebaseAnalyticsHandler::ClickCollaboAds(ClickCollaboAlwaysAds, ++counts._alwaysAdClickCount);
  }
  if (co_await EventAdvert::Watch()) co_await GetReward();
}

Task<bool> EventShowAd::WaitForAdvert() {
  AdmobReader& adverts = AdmobReader::Instance();
  const InputLock lock;
  const double deadline = Time::Now() + ShowAdWaitTime;
  // Ends on a loaded advert or after five seconds, so the next check has to ask which it was.
  co_await WaitUntil([&] { return adverts.IsLoadedReward() || Time::Now() >= deadline; });

  if (!adverts.IsLoadedReward()) {
    adverts.RewardAdReload();
    DialogHandler::ShowOKDialog(NotLoadedAdMessage);
    co_return false;
  }
  // Asked again because the wait may have taken seconds and the earlier answer may no longer hold.
  if (AdPointUtility::IsAdRewardAlwaysShow()) co_return true;
  DialogHandler::ShowOKDialog(OtherFailedAdShowMessage);
  co_return false;
}

Task<> EventShowAd::GetReward() {
  // Read once before the request, so the type sent and the counter raised afterwards agree even if
  // the status changes meanwhile.
  const bool wasSpecial = PlayerStatusOf(_eventId).IsSpecial;
  // A special advert is never followed directly by another.
  const bool isNextSpecial = !wasSpecial && AdPointUtility::IsAdRewardSpecialShow();
  const AdType type = wasSpecial ? AdType::Special : AdType::Always;
  const auto answer = co_await NetworkConnecter::Instance().Send(GetAdPointRequest(_eventId, int(type), isNextSpecial));
  if (!answer || !answer->IsRequestSuccess()) {
    co_return ShowFailure(answer ? std::optional(answer->Code()) : std::nullopt, EventAdvert::RewardFailedMessage);
  }

  CollaboAdRecordProperty& counts = SaveCollaboAdRecord::Property();
  if (wasSpecial) {
    FirebaseAnalyticsHandler::CompleteCollaboAds(CompleteCollaboSpecialAds, ++counts._specialAdCompleteCount);
  } else {
    FirebaseAnalyticsHandler::CompleteCollaboAds(CompleteCollaboAlwaysAds, ++counts._alwaysAdCompleteCount);
  }
  const GetAdPointEntry& reward = answer->Entry();
  EventAdvert::Book(_eventId, reward);
  // Changed only after the server has accepted the request; on failure the player keeps the
  // current kind of advert.
  PlayerStatusOf(_eventId).IsSpecial = isNextSpecial;
  ChangeAdButton();
  co_await EventAdvert::ShowGetPointDialog(EventAdvert::RewardTitle, reward.get_point, reward.point);
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::ShowAd
