/*
 * Weighs the remote configuration against the counts in the stamp record to decide on offers and
 * interstitials. The decisions go through TodaysRecord, which runs the date check before the
 * counts are read, and all but the cheer can end in a percentage roll. A second track deals with
 * refusals: declines build up to a suspension, NoselectPlayMalodyAddition counts the plays during
 * it, and IsNoselectReward ends it. The Offers table maps a stamp type to its record fields, so
 * that one piece of code serves them all.
 */
#include "common/ad_stamp/ad_stamp_utility.h"

#include <array>

#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "network/remote_config/firebase_remote_config_handler.h"

namespace KELMO_APP::Common::Admob {
namespace {

using StampType = AdStampUtility::StampType;
using Record = StampCardRecordProperty;
using enum RemoteConfigType;

/// Where an offer keeps its counts.
struct Offer {
  StampType type;
  int Record::* declines;
  int Record::* suspendedPlays;
  bool Record::* isPending;
};

// In the order in which an unfinished advert is blamed.
constexpr std::array Offers{
    Offer{StampType::Bonus, &Record::_noSelectNumberBonus, &Record::_noSelectNumberPlayMusicBonus,
          &Record::_isAdUnreadBonus},
    Offer{StampType::Boost, &Record::_noSelectNumberBoost, &Record::_noSelectNumberPlayMusicBoost,
          &Record::_isAdUnreadBoost},
    Offer{StampType::Cheer, &Record::_noSelectNumberCheer, &Record::_noSelectNumberPlayMusicCheer,
          &Record::_isAdUnreadCheer},
    Offer{StampType::Chance, &Record::_noSelectNumberChance, &Record::_noSelectNumberPlayMusicChance,
          &Record::_isAdUnreadChance},
};

// The type must have a row in Offers, since the result of the search is dereferenced directly.
const Offer& OfferOf(StampType type) { return *std::ranges::find(Offers, type, &Offer::type); }

int Config(RemoteConfigType type) { return FirebaseRemoteConfigHandler::GetInt(type); }

bool IsOn(RemoteConfigType type) {
  return FirebaseRemoteConfigHandler::GetFirebaseRemoteConfig(type) == FirebaseRemoteConfigDefine::TrueString;
}

// With 30 configured, rolls 0 to 30 pass; from 98 up every roll does.
bool Roll(RemoteConfigType percentage) {
  return Config(percentage) >= AdStampUtility::RandomMake(AdStampUtility::probabilityLimit);
}

Record& TodaysRecord() {
  Record& record = SaveStampRecord::Property();
  record.CheckDateUpdate();
  return record;
}

/// The empty slots of the page being filled; 0 when there is none.
int MissingStamps() {
  const auto page = UserInformation::StampCardProperty().GetStampCard();
  // With 8 of 10 slots filled this is 2, which can force the boost; with 9 it is 1, which can
  // force the chance. The 0 for no page forces neither.
  return page ? page->Max - page->Count : 0;
}

}  // namespace

bool AdStampUtility::IsBonusStamp() {
  const Record& record = TodaysRecord();
  return IsAdRewardBonusEnabled() && record._bonusCounter < Config(AdRewardBonusStampFreq) &&
         Roll(AdRewardBonusPercentage);
}

bool AdStampUtility::IsChanceStamp() {
  Record& record = TodaysRecord();
  const bool isPossible = IsAdRewardChanceEnabled() && !record._isBoostStamp;
  // Written on every call, so a forced mark from an earlier one is cleared. A forced chance skips
  // the count limit and the roll, but not the enabled switch or the exclusion by a boost.
  record._isForcedChanceStamp = isPossible && MissingStamps() == 1;
  if (record._isForcedChanceStamp) return true;
  return isPossible && record._adRewardChanceFreq < Config(AdRewardChanceFreq) && Roll(AdRewardChancePercentage);
}

bool AdStampUtility::IsBoostStamp() {
  Record& record = TodaysRecord();
  const bool isPossible = IsAdRewardBoostEnabled() && UserInformation::StampCardProperty().GetAdStampCardIndex() > 0;
  record._isForcedBoostStamp = isPossible && MissingStamps() == 2;
  if (record._isForcedBoostStamp) return true;
  return isPossible && record._boostCounter < Config(AdRewardBoostFreq) && Roll(AdRewardBoostPercentage);
}

bool AdStampUtility::IsCheerStamp() {
  const Record& record = TodaysRecord();
  // The record's _adRewardCheerRequirement is the running count of failures, and the configured
  // value of that name is the threshold it has to reach.
  return record._adRewardCheerFreq < Config(AdRewardCheerFreq) &&
         record._adRewardCheerRequirement >= Config(AdRewardCheerRequirement);
}

bool AdStampUtility::IsInterstitialClearStamp() {
  return TodaysRecord()._clearPostrollCounter < Config(AdClearPostrollFreq) && Roll(AdClearPostrollPercentage);
}

bool AdStampUtility::IsInterstitialRetryStamp() {
  return TodaysRecord()._retryPostrollCounter < Config(AdRetryPostrollFreq) && Roll(AdRetryPostrollPercentag);
}

bool AdStampUtility::IsAdRewardBonusEnabled() { return IsOn(AdRewardBonusEnabled); }
bool AdStampUtility::IsAdRewardChanceEnabled() { return IsOn(AdRewardChanceEnabled); }
bool AdStampUtility::IsAdRewardBoostEnabled() { return IsOn(AdRewardBoostEnabled); }

bool AdStampUtility::IsNoselecOver(StampType type) {
  return SaveStampRecord::Property().*OfferOf(type).declines >= Config(AdRewardDisableRejectCount);
}

bool AdStampUtility::IsNoselectReward(StampType type) {
  if (!IsNoselecOver(type)) return true;
  Record& record = SaveStampRecord::Property();
  const Offer& offer = OfferOf(type);
  if (record.*offer.suspendedPlays < Config(AdRewardReenablePlayCount)) return false;

  // A forced chance can be declined during a suspension, and those declines count towards the next.
  int& declines = record.*offer.declines;
  // With a reject limit of 3, a chance declined 4 times keeps 1, while the other types start again
  // from 0. The count has reached the limit by now, so the difference is not negative.
  declines = type == StampType::Chance ? declines - Config(AdRewardDisableRejectCount) : 0;
  record.*offer.suspendedPlays = 0;
  if (type == StampType::Cheer) record._adRewardCheerRequirement = 0;
  return true;
}

void AdStampUtility::NoselectPlayMalodyAddition() {
  for (const Offer& offer : Offers) {
    if (IsNoselecOver(offer.type)) ++(SaveStampRecord::Property().*offer.suspendedPlays);
  }
  SaveStampRecord::Instance().Save();
}

void AdStampUtility::CheerReset() {
  int& failures = SaveStampRecord::Property()._adRewardCheerRequirement;
  if (failures >= Config(AdRewardCheerRequirement)) failures = 0;
}

void AdStampUtility::AdReadError() {
  Record& record = SaveStampRecord::Property();
  bool isBooked = false;
  for (const Offer& offer : Offers) {
    // Every pending mark is cleared, but only the first one found counts as a refusal: with boost
    // and chance both pending, only the boost's declines go up.
    if (std::exchange(record.*offer.isPending, false) && !std::exchange(isBooked, true)) ++(record.*offer.declines);
  }
  SaveStampRecord::Instance().Save();
}

// Also true when no page is being filled, as the missing count is then 0.
bool AdStampUtility::IsBoostStampJudgmentRemaining() { return MissingStamps() != 1; }

}  // namespace KELMO_APP::Common::Admob
