/*
 * Loads and shows the interstitial advert around a play, and reports plays to analytics. Once
 * AbsoluteTimer has ended, no advert is drawn, loaded or shown. SetupAd has to finish before
 * AdShow is of use, since AdShow shows only what is ready and otherwise returns at once.
 */
#include "play/scene/melody_play_ad.h"

#include "common/ad_stamp/ad_stamp_utility.h"
#include "data/save/side_files.h"
#include "framework/time/absolute_timer.h"
#include "network/adverts/admob_reader.h"
#include "network/remote_config/firebase_remote_config_handler.h"
#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

using AdsType = FirebaseAnalyticsDefine::RetryPostrollAdsType;
using PlayType = FirebaseAnalyticsDefine::MusicPlayType;

void ReportAd(AdsType type) {
  const int frequency = FirebaseRemoteConfigHandler::GetInt(RemoteConfigType::AdRetryPostrollFreq);
  FirebaseAnalyticsHandler::RetryPostrollAdsEvent(type, frequency, {});
}

void ReportPlay(PlayType type, const std::string& title, int difficulty) {
  // The call to at throws for an index outside 0 to 4, so the difficulty must have been checked
  // before; 3 reports おに.
  FirebaseAnalyticsHandler::MusicPlayEvent(type, title, MelodyPlayUtility::DifficultyName.at(difficulty));
}

}  // namespace

bool MelodyPlayAd::IsInterstitialLottery() {
  return !AbsoluteTimer::IsEnd() && AdStampUtility::IsInterstitialRetryStamp();
}

Task<> MelodyPlayAd::SetupAd() {
  if (AbsoluteTimer::IsEnd()) co_return;
  AdmobReader& adverts = AdmobReader::Instance();
  if (!adverts.IsInterstitialLoading()) adverts.LoadInterstitial();
  co_await WaitWhile([&] { return adverts.IsInterstitialLoading(); });
  // Loading has ended here but may have failed; then what is left of the advert is dropped.
  if (!adverts.IsReadyAdvertisementInterstitial()) adverts.DestroyAd();
}

Task<> MelodyPlayAd::AdShow() {
  if (AbsoluteTimer::IsEnd()) co_return;
  AdmobReader& adverts = AdmobReader::Instance();
  // Returns without waiting for the reload, so a missing advert doesn't hold the player up.
  if (!adverts.IsReadyAdvertisementInterstitial()) co_return adverts.AdRequestFailureCaseReload();

  adverts.ShowInterstitial();
  ReportAd(AdsType::Start);
  co_await WaitUntil([&] { return adverts.IsInterstitialClose(); });
  ReportAd(AdsType::Complete);
  ++SaveStampRecord::Property()._retryPostrollCounter;
}

void MelodyPlayAd::MusicPlayStartEvent(const std::string& title, int difficulty, bool isEvent) {
  if (isEvent) return;
  ReportPlay(PlayType::Start, title, difficulty);
  // Only a fresh start counts here; a retry is reported but adds nothing.
  AdStampUtility::NoselectPlayMalodyAddition();
}

void MelodyPlayAd::MusicPlayRetryEvent(const std::string& title, int difficulty, bool isEvent) {
  if (!isEvent) ReportPlay(PlayType::Retry, title, difficulty);
}

void MelodyPlayAd::MusicPlayCompleteEvent(const std::string& title, int difficulty, bool isEvent) {
  if (!isEvent) ReportPlay(PlayType::Complete, title, difficulty);
}

}  // namespace KELMO_APP::Scene::MelodyPlay
