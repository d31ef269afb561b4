/*
 * Collects the stamp a finished play has earned, then may offer one more for watching a reward
 * advert. Run goes on to the offer only if the server answered and DecideOffer agrees; MakeOffer
 * then leads through the window, the advert and the request for the extra stamp. The result that
 * Run keeps picks one of two constant offers, so the same steps serve a clear and a failure.
 * Progress is kept in the saved stamp counters, which are written out at set points along the way.
 */
#include "play/result/result_stamp_step.h"

#include "common/ad_stamp/ad_stamp_utility.h"
#include "common/stamp_card/play_stamp.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "framework/sound/sound_player.h"
#include "network/adverts/admob_reader.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "network/connection/network_connecter.h"
#include "network/remote_config/firebase_remote_config_handler.h"

namespace KELMO_APP::Scene::MelodyPlayResult {
namespace {

using Analytics = FirebaseAnalyticsHandler;
using Event = Analytics::StampEventType;
using Source = Analytics::StampSourceType;
using Record = StampCardRecordProperty;

/// All that differs between the two offers.
struct Offer {
  AdStampType request;
  Source source;
  RemoteConfigType frequency;
  Event shown, clicked, completed;
  // Pointers to members name what to change, so one function serves both offers: with Chance,
  // declines leads to _noSelectNumberChance, with Cheer to _noSelectNumberCheer.
  int Record::* declines;
  bool Record::* isPending;

  void Report(Event event) const { Analytics::StampEvent(event, FirebaseRemoteConfigHandler::GetInt(frequency)); }
};

constexpr Offer Chance{.request = AdStampType::Chance,
                       .source = Source::Chance,
                       .frequency = RemoteConfigType::AdRewardChanceFreq,
                       .shown = Event::ShowRewardChance,
                       .clicked = Event::ClickRewardChance,
                       .completed = Event::CompleteRewardChance,
                       .declines = &Record::_noSelectNumberChance,
                       .isPending = &Record::_isAdUnreadChance};
constexpr Offer Cheer{.request = AdStampType::Compassion,
                      .source = Source::Cheer,
                      .frequency = RemoteConfigType::AdRewardCheerFreq,
                      .shown = Event::ShowRewardCheer,
                      .clicked = Event::ClickRewardCheer,
                      .completed = Event::CompleteRewardCheer,
                      .declines = &Record::_noSelectNumberCheer,
                      .isPending = &Record::_isAdUnreadCheer};

const Offer& OfferFor(const ResultScoreParameter& result) { return result.IsClear ? Chance : Cheer; }

Record& Counters() { return SaveStampRecord::Property(); }
void SaveCounters() { SaveStampRecord::Instance().Save(); }

}  // namespace

Task<bool> AdStampWindow::Show(bool isClear) {
  SetWording(isClear);
  Open();
  const Observable<bool> accepted = _acceptButton->OnClick().Select([] { return true; });
  const Observable<bool> declined = _declineButton->OnClick().Select([] { return false; });
  // Whichever button is clicked first settles the answer; First ends the merged stream, so a later
  // click on either has no effect here.
  co_return co_await accepted.Merge(declined).First();
}

bool ResultStampStep::IsDue() const {
  return !_isStampTreated &&
         (UserInformation::StampCardProperty().CanGetStamp() || !NetworkConnecter::CanNetworkConnect());
}

Task<bool> ResultStampStep::Run(ResultScoreParameter result) {
  _result = std::move(result);
  // Set before the first wait, so IsDue is already false while the stamp is still being fetched.
  _isStampTreated = true;
  const bool isAnswered = co_await GetStamp();
  if (!isAnswered || !DecideOffer()) co_return false;
  co_return co_await MakeOffer();
}

Task<bool> ResultStampStep::GetStamp() {
  // Read once before the wait, so the request and the bookkeeping after it agree on whether the
  // play was boosted.
  const bool isBoosted = Counters()._isBoostStamp;
  const auto entry = co_await PlayStamp::Collect(_result, isBoosted);
  // No entry means no answer and gives false. An entry with a getnum of 0 is an answer without a
  // stamp and gives true, so Run may still go on to an offer.
  if (!entry || entry->getnum <= 0) co_return entry.has_value();

  if (isBoosted) {
    PlayStamp::Report(*entry, Source::Boost);
    if (!Counters()._isForcedBoostStamp) ++Counters()._boostCounter;
  }
  co_await ShowStamps(*entry);
  co_return true;
}

bool ResultStampStep::DecideOffer() const {
  using StampType = AdmobConstant::StampType;
  if (!AdmobReader::Instance().IsReadyAdvertisementReward()) return false;
  if (!_result.IsClear) return AdStampUtility::IsCheerStamp() && AdStampUtility::IsNoselectReward(StampType::Cheer);
  // The last slot of a page is always offered, but the usual tests still have their counts to keep.
  const bool isDue = AdStampUtility::IsChanceStamp() && AdStampUtility::IsNoselectReward(StampType::Chance);
  return isDue || !AdStampUtility::IsBoostStampJudgmentRemaining();
}

Task<bool> ResultStampStep::MakeOffer() {
  if (_result.IsClear) {
    ++Counters()._clearCounter;
    SaveCounters();
  }
  const Offer& offer = OfferFor(_result);
  offer.Report(offer.shown);

  bool isWatched = false;
  if (co_await _adStampWindow->Show(_result.IsClear)) {
    isWatched = co_await WatchAdvert();
  } else {
    SoundPlayer::PlayCancel();
  }
  _adStampWindow->CloseAction();
  if (isWatched) co_return co_await GetAdStamp();
  // Reached by a refusal and also by an advert closed without its reward; both count as a decline.
  CountDecline();
  co_return true;
}

Task<bool> ResultStampStep::WatchAdvert() {
  const Offer& offer = OfferFor(_result);
  AdmobReader& adverts = AdmobReader::Instance();
  _soundPlayer->PauseBGM(true);
  adverts.ShowReward();
  _loadPanel->Enable();
  // The flag is saved while the advert is still open and cleared only after it closes, so an app
  // that ends in between leaves it set in the save.
  Counters().*offer.isPending = true;
  if (!_result.IsClear) Counters()._adRewardCheerRequirement = 0;
  offer.Report(offer.clicked);
  SaveCounters();

  co_await WaitUntil([&] { return adverts.IsRewardClose(); });
  _soundPlayer->PauseBGM(false);
  _loadPanel->Disable();
  Counters().*offer.isPending = false;
  SaveCounters();
  co_return adverts.IsRewardGet();
}

Task<bool> ResultStampStep::GetAdStamp() {
  const Offer& offer = OfferFor(_result);
  const auto answer = co_await NetworkConnecter::Instance().Send(GetAdStampRequest(offer.request, _result.Name));
  // No answer and an answer without a stamp are treated alike here, unlike in GetStamp: both give
  // false before any counter is changed.
  if (!answer || answer->Entry().getnum <= 0) co_return false;

  if (!_result.IsClear) {
    ++Counters()._adRewardCheerFreq;
  } else if (!Counters()._isForcedChanceStamp) {
    ++Counters()._adRewardChanceFreq;
  }
  PlayStamp::Count(answer->Entry());
  // Saved before the card opens, so the counts above don't depend on the player staying until it
  // is closed.
  SaveCounters();
  co_await ShowStamps(answer->Entry());

  if (!_result.IsClear) Counters()._noSelectNumberCheer = 0;
  PlayStamp::Report(answer->Entry(), offer.source);
  offer.Report(offer.completed);
  co_return true;
}

void ResultStampStep::CountDecline() const {
  ++(Counters().*OfferFor(_result).declines);
  SaveCounters();
}

Task<> ResultStampStep::ShowStamps(GetStampEntryBase entry) {
  _stampCardWindow->Open(entry);
  // Ends only when the card closes, which keeps an offer from opening over the play's own stamp.
  co_await _stampCardWindow->CloseObservable().First();
}

}  // namespace KELMO_APP::Scene::MelodyPlayResult
