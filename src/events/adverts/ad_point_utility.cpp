/*
 * Decides when an event's adverts may be offered, and carries an offer through to its reward. The
 * checks weigh remotely configured limits and percentages against counters saved on the device,
 * which are brought up to the current day first where a check goes through `Today`. An accepted
 * offer runs from `Ask` to `Watch` to `Book`, or from `Ask` to `GetBonusPoint`. Both ways end by
 * copying the server's point total into the player's status.
 */
#include "events/adverts/ad_point_utility.h"

#include "common/dialogs/event_dialogs.h"
#include "common/event/event_points.h"
#include "data/save/side_files.h"
#include "framework/dialog/dialog_handler.h"
#include "network/adverts/admob_reader.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/event/event_requests.h"
#include "network/connection/network_connecter.h"
#include "network/remote_config/firebase_remote_config_handler.h"

namespace KELMO_APP::Scene::EventResult::AdPoint {
namespace {

using namespace KELMO_APP::Common::Dialog::Event;
using enum RemoteConfigType;

int Config(RemoteConfigType type) { return FirebaseRemoteConfigHandler::GetInt(type); }

/// The counters, after the start of a new day if one is due.
const CollaboAdRecordProperty& Today() {
  SaveCollaboAdRecord::Property().CheckDateUpdate();
  return SaveCollaboAdRecord::Property();
}

// Draws anew at each call, so asking twice may give two answers.
bool Rolls(RemoteConfigType percentage) {
  // Called for the day change alone: a check that rolls first can then read the counters directly.
  Today();
  return AdPointUtility::IsShowAdByProbability(Config(percentage));
}

}  // namespace

bool AdPointUtility::IsAdRewardCollaboRemain() { return Today()._isAdRewardCollaboRemain; }

bool AdPointUtility::IsAdRewardAlwaysShow() {
  const CollaboAdRecordProperty& today = Today();
  // Both kinds of advert use up one daily limit: with a limit of 5, three of one and two of the
  // other end the offers.
  return today._alwaysAdCompleteCount + today._specialAdCompleteCount < Config(AdRewardCollaboAlwaysFreq) &&
         today._isAdRewardCollaboRemain;
}

bool AdPointUtility::IsAdRewardSpecialShow() { return Rolls(AdRewardCollaboSpecialPercentage); }

bool AdPointUtility::IsAdRewardJustShow(int point) {
  const std::int64_t step = Config(AdRewardCollaboJustBorderPoint);
  // With a border of 100 and a margin of 10, 195 points leave 95 and pass, while 189 leave 89 and
  // do not. The test for a positive step must precede the remainder, as an unset border of 0 would
  // divide by zero.
  return Rolls(AdRewardCollaboJustPercentage) && step > 0 && point % step >= step - Config(AdRewardCollaboJustPoint);
}

bool AdPointUtility::IsAdRewardBuffShow() {
  // The limit is tested first, so no draw is made once it is reached.
  return Today()._buffAdCompleteCount < Config(AdRewardCollaboBuffFreq) && Rolls(AdRewardCollaboBuffPercentage);
}

bool AdPointUtility::IsAdRewardNearShow(float achivedPercentage) {
  return Rolls(AdRewardCollaboNearPercentage) && achivedPercentage >= Config(AdRewardCollaboNearRequired);
}

bool AdPointUtility::IsAdRewardMissShow() {
  // Relies on the roll coming first, since that is what applies the day change.
  return Rolls(AdRewardCollaboMissPercentage) &&
         SaveCollaboAdRecord::Property()._missAdRequiredCount >= Config(AdRewardCollaboMissCount);
}

bool AdPointUtility::IsNoSelectOver() {
  return SaveCollaboAdRecord::Property()._noSelectNumberCountResult >= Config(AdRewardCollaboDisableRejectCount);
}

void AdPointUtility::NoSelectLimitCancel() {
  CollaboAdRecordProperty& record = SaveCollaboAdRecord::Property();
  // With a threshold of 3, the third call clears both counters, which makes `IsNoSelectOver` start
  // again from zero. The save below happens either way, so the count outlasts a restart.
  if (++record._noSelectNumberPlayMusicResult >= Config(AdRewardCollaboReenablePlayCount)) {
    record._noSelectNumberPlayMusicResult = record._noSelectNumberCountResult = 0;
  }
  SaveCollaboAdRecord::Instance().Save();
}

Task<EventAdvert::Answer> EventAdvert::Ask(std::string eventId, Offer offer) {
  // Shared with the button callbacks, which write to it while this task waits. It starts as a
  // refusal, so closing the dialog without choosing counts as one.
  const auto answer = std::make_shared<Answer>(Answer::Decline);
  const EventShowAdParameter parameter(
      offer.title, offer.message, offer.point, PlayerStatusOf(eventId).BonusCount, Config(AdRewardCollaboBonusCount),
      offer.bonus, [answer] { *answer = Answer::Bonus; },
      DialogHandler::CreateYesNoDialogElements([answer] { *answer = Answer::Watch; }),
      DialogHandler::OneSizeSmallerFontSize);
  co_await NoticeDialogDriver::Instance().Show(parameter, EventShowAdDialog::Build).DisplayWait();
  if (*answer == Answer::Decline) co_return Answer::Decline;

  // The cap is checked against what this answer would bring, as the bonus and the advert's points
  // may differ.
  const int gain = *answer == Answer::Bonus ? offer.bonus : offer.point;
  const bool goesOn = co_await BinaryTreeMelodySelect::Dialog::CollaboPointOverChecker::MayGain(eventId, gain);
  co_return goesOn ? *answer : Answer::Decline;
}

// Polls until the advert has closed, and only then asks whether the reward was earned.
Task<bool> EventAdvert::Watch() {
  AdmobReader::Instance().ShowReward();
  co_await WaitUntil([] { return AdmobReader::Instance().IsRewardClose(); });
  co_return AdmobReader::Instance().IsRewardGet();
}

void EventAdvert::Book(const std::string& eventId, const GetAdPointEntry& reward) {
  // With nothing remaining, `IsAdRewardAlwaysShow` turns false whatever its counts say.
  SaveCollaboAdRecord::Property()._isAdRewardCollaboRemain = reward.remain != 0;
  SaveCollaboAdRecord::Instance().Save();
  FirebaseAnalyticsHandler::GetCollaboAdPoint(reward.get_point, reward.point);
  // The server's total replaces the points; `get_point` is not added here.
  PlayerStatusOf(eventId).Point = reward.point;
  // Counts towards the bonus that `Ask` displays; `GetBonusPoint` sets it back to 0.
  ++PlayerStatusOf(eventId).BonusCount;
}

// A refusal by the server changes nothing here and only passes its code on. On success the caller
// gets the code after the player has closed the dialog.
Task<std::optional<int>> EventAdvert::GetBonusPoint(std::string eventId) {
  const auto answer = co_await NetworkConnecter::Instance().Send(GetAdBonusPointRequest(eventId));
  if (!answer) co_return std::nullopt;
  if (answer->IsRequestSuccess()) {
    const GetAdBonusPointEntry& bonus = answer->Entry();
    PlayerStatusOf(eventId).Point = bonus.point;
    PlayerStatusOf(eventId).BonusCount = 0;
    FirebaseAnalyticsHandler::GetCollaboPoint(FirebaseAnalyticsDefine::CollaboEventType::GetCollaboAdBonusPoint,
                                              bonus.get_point, bonus.point);
    co_await ShowGetPointDialog(RewardTitle, bonus.get_point, bonus.point);
  }
  co_return answer->Code();
}

Task<> EventAdvert::ShowGetPointDialog(std::string title, int get, int possession) {
  const EventPointParameter parameter(std::move(title), "",
                                      {{PointType::Get, get}, {PointType::Possession, possession}},
                                      {{DialogHandler::LabelOK, SoundEffect::OK}});
  return NoticeDialogDriver::Instance().Show(parameter, EventPointDialog::Build).DisplayWait();
}

}  // namespace KELMO_APP::Scene::EventResult::AdPoint
