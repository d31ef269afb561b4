/*
 * Chooses at most one advert offer for a finished play and carries it through: ask, watch, claim
 * the points from the server, report each step. Initialize must run first, since it stores the
 * stage and the chosen kind that the later steps read; ShowAdDialog ends at once when no kind was
 * chosen. The kind picks a row of a table holding the title, the points field and the counters.
 * Those counters and the tally of declined offers live in one shared saved record.
 */
#include "events/adverts/event_result_ad.h"

#include "content/song/kelmo_core_common_constant.h"
#include "data/save/side_files.h"
#include "framework/dialog/dialog_handler.h"
#include "network/adverts/admob_reader.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/event/event_requests.h"
#include "network/connection/network_connecter.h"
#include "network/remote_config/firebase_remote_config_handler.h"

namespace KELMO_APP::Scene::EventResult::AdPoint {
namespace {

using Analytics = FirebaseAnalyticsHandler;
using enum FirebaseAnalyticsDefine::CollaboEventType;

/// One of today's counters, and the analytics event that reports it.
struct Counter {
  // Adds one before returning, so the event reports a number that includes the current one. This
  // changes the shared record but does not save it.
  int Raise() const { return ++(SaveCollaboAdRecord::Property().*count); }

  int DailyAdCounts::* count;
  FirebaseAnalyticsDefine::CollaboEventType event;
};

struct Kind {
  const char* title;
  int EventResultEntry::* point;
  Counter show;
  Counter click;
  Counter complete;
};

/// In the order of `ResultAdType`.
constexpr Kind Kinds[] = {
    {EventResultAd::ClearAdTitle,
     &EventResultEntry::just_ad_point,
     {&DailyAdCounts::_justAdShowCount, ShowCollaboJustAds},
     {&DailyAdCounts::_justAdClickCount, ClickCollaboJustAds},
     {&DailyAdCounts::_justAdCompleteCount, CompleteCollaboJustAds}},
    {EventResultAd::ClearAdTitle,
     &EventResultEntry::buff_ad_point,
     {&DailyAdCounts::_buffAdShowCount, ShowCollaboBuffAds},
     {&DailyAdCounts::_buffAdClickCount, ClickCollaboBuffAds},
     {&DailyAdCounts::_buffAdCompleteCount, CompleteCollaboBuffAds}},
    {EventResultAd::ClearFailedAdTitle,
     &EventResultEntry::near_ad_point,
     {&DailyAdCounts::_nearAdShowCount, ShowCollaboNearAds},
     {&DailyAdCounts::_nearAdClickCount, ClickCollaboNearAds},
     {&DailyAdCounts::_nearAdCompleteCount, CompleteCollaboNearAds}},
    {EventResultAd::ClearFailedAdTitle,
     &EventResultEntry::miss_ad_point,
     {&DailyAdCounts::_missAdShowCount, ShowCollaboMissAds},
     {&DailyAdCounts::_missAdClickCount, ClickCollaboMissAds},
     {&DailyAdCounts::_missAdCompleteCount, CompleteCollaboMissAds}},
};

// The type's values have to start at 1 and follow the table, as value 1 reads row 0. Callers pass
// only types that Applies has accepted, which keeps the index within the four rows.
const Kind& KindOf(ResultAdType type) { return Kinds[static_cast<int>(type) - 1]; }

float Percent(float part, float whole) { return whole == 0 ? 100 : part / whole * 100; }

float Achieved(const StageTarget& target, const EventResultAd::Result& score) {
  switch (target.Type) {
    case ClearTargetType::Norma:
      return Percent(score.Limit, KelmoCoreCommonConstant::MeterLimits.at(score.Course));
    case ClearTargetType::Combo:
    case ClearTargetType::Score:
    case ClearTargetType::Percent:
    case ClearTargetType::Perfect:
    case ClearTargetType::Good:
      return Percent(GetTargetScore(target.Type, score), target.Count);
    case ClearTargetType::Miss:
      // Fewer misses are better, so the fraction is turned over: a limit of 5 with 10 misses gives
      // 50, with 2 misses 250, and with none 100 by the zero rule in Percent.
      return Percent(target.Count, score.Miss);
    default:
      return 100;
  }
}

}  // namespace

// Results aren't capped at 100, so a surplus on one target can make up for a shortfall on another:
// 150 and 50 average to 100.
float EventResultAd::CheckTargetNear(const Result& score, const CollaboEventMelodyData& stage) {
  if (stage.Targets.empty()) return std::numeric_limits<float>::quiet_NaN();
  float sum = 0;
  for (const StageTarget& target : stage.Targets) sum += Achieved(target, score);
  return sum / stage.Targets.size();
}

void EventResultAd::Initialize(Stage stage, const Result& score, const std::optional<EventResultEntry>& result) {
  _stage = std::move(stage);
  // Cleared before the early returns, so an offer from an earlier result can't survive them.
  _adType.reset();
  if (!AdmobReader::Instance().IsLoadedReward()) return AdmobReader::Instance().RewardAdReload();
  if (!result || !AdPointUtility::IsAdRewardCollaboRemain() || AdPointUtility::IsNoSelectOver()) return;

  // Each digit names a kind to try; anything else, a minus sign too, is passed over.
  for (const char digit :
       FirebaseRemoteConfigHandler::GetFirebaseRemoteConfig(RemoteConfigType::AdRewardCollaboPriority)) {
    // The first digit that applies wins: with "31", type 3 is tested first and type 1 only if 3
    // doesn't apply.
    const auto type = static_cast<ResultAdType>(digit - '0');
    if (!Applies(type, score, result->point)) continue;
    _adType = type;
    _adPoint = *result.*KindOf(type).point;
    return;
  }
}

bool EventResultAd::Applies(ResultAdType type, const Result& score, int point) const {
  const bool isClear = _stage->IsClear(score);
  switch (type) {
    case ResultAdType::Just:
      return isClear && AdPointUtility::IsAdRewardJustShow(point);
    case ResultAdType::Buff:
      return isClear && AdPointUtility::IsAdRewardBuffShow();
    case ResultAdType::Near:
      return !isClear && AdPointUtility::IsAdRewardNearShow(CheckTargetNear(score, *_stage));
    case ResultAdType::Miss:
      // Unlike the others, this kind doesn't look at whether the stage was cleared.
      return AdPointUtility::IsAdRewardMissShow();
    default:
      return false;
  }
}

Task<> EventResultAd::ShowAdDialog() {
  if (!IsShowAd()) co_return;
  // Collecting the bonus leads back to the offer.
  EventAdvert::Answer answer = co_await Offer();
  while (answer == EventAdvert::Answer::Bonus) {
    const std::optional<int> code = co_await EventAdvert::GetBonusPoint(_stage->EventId);
    // An empty code differs from 0 too, so a missing one also brings up the error.
    if (code != 0) co_await DialogHandler::ShowOKErrorDialog(EventAdvert::BonusFailedMessage).DisplayWait();
    answer = co_await Offer();
  }
  if (answer == EventAdvert::Answer::Decline) co_return ShowAdCancel();
  co_await ShowAd();
}

// Counts a showing each time it is called, so returning from the bonus raises the count again.
Task<EventAdvert::Answer> EventResultAd::Offer() {
  const Kind& kind = KindOf(*_adType);
  Analytics::ShowCollaboAds(kind.show.event, kind.show.Raise());
  return EventAdvert::Ask(_stage->EventId,
                          {kind.title, "広告を視聴し、ポイントを獲得しますか？", _adPoint, _stage->BonusPoint});
}

Task<> EventResultAd::ShowAd() {
  const Kind& kind = KindOf(*_adType);
  Analytics::ClickCollaboAds(kind.click.event, kind.click.Raise());
  if (!co_await EventAdvert::Watch()) co_return ShowAdCancel();

  const auto answer = co_await NetworkConnecter::Instance().Send(
      GetResultAdPointRequest(_stage->EventId, _stage->StageId, _stage->EventDifficulty, static_cast<int>(*_adType)));
  // Returning here leaves the completion count and the run of declined offers as they were.
  if (!answer || !answer->IsRequestSuccess()) {
    co_await DialogHandler::ShowOKErrorDialog(EventAdvert::RewardFailedMessage).DisplayWait();
    co_return;
  }

  CollaboAdRecordProperty& record = SaveCollaboAdRecord::Property();
  if (_adType == ResultAdType::Miss) record._missAdRequiredCount = 0;
  // Getting the points ends the run of declined offers that ShowAdCancel counts.
  record._noSelectNumberCountResult = 0;
  Analytics::CompleteCollaboAds(kind.complete.event, kind.complete.Raise());
  const GetAdPointEntry& reward = answer->Entry();
  EventAdvert::Book(_stage->EventId, reward);
  co_await EventAdvert::ShowGetPointDialog(EventAdvert::RewardTitle, reward.get_point, reward.point);
}

void EventResultAd::ShowAdCancel() {
  ++SaveCollaboAdRecord::Property()._noSelectNumberCountResult;
  SaveCollaboAdRecord::Instance().Save();
}

void AdPointWindow::Show() {
  GetNode().SetActive(true);
  ScaleTo(_window->SetScale(0), 1, ScaleTime).OnComplete([this] { _contents->SetActive(true); });
}

// Undoes Show in reverse: the contents go at once, while the node stays active until the window
// has shrunk to nothing.
void AdPointWindow::Close() {
  SoundPlayer::PlayCancel();
  _contents->SetActive(false);
  ScaleTo(*_window, 0, ScaleTime).OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace KELMO_APP::Scene::EventResult::AdPoint
