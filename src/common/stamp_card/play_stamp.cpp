/*
 * Turns a play's result into a stamp request and handles the answer. `Collect` leads: new stamps
 * go through `Count` and `Report`, and an answer without any is checked against the stored card,
 * which is fetched again if the two differ.
 */
#include "common/stamp_card/play_stamp.h"

#include <charconv>

#include "common/lifecycle/start_up_checks.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::MelodyPlayResult {
namespace {

using Analytics = FirebaseAnalyticsHandler;

bool MatchesStoredCard(const GetStampEntryBase& entry) {
  const StampCardProperty& card = UserInformation::StampCardProperty();
  // `snumber` counts from 1 and the stored index from 0, so number 3 matches index 2. A missing
  // page never matches, which leads to a fetch.
  const auto page = card.GetStampCard();
  return page && entry.snumber == card.GetAdStampCardIndex() + 1 && entry.totalnum == page->Count;
}

}  // namespace

Task<std::optional<GetStampEntryBase>> PlayStamp::Collect(ResultScoreParameter result, bool isBoosted) {
  // A full combo counts only together with a clear: without one, 0 is sent.
  const int clear = !result.IsClear ? 0 : result.IsFullCombo ? 2 : 1;
  const auto answer = co_await NetworkConnecter::Instance().Send(GetMelodyPlayStampRequest(clear, isBoosted));
  if (!answer) co_return std::nullopt;

  const GetStampEntryBase& entry = answer->Entry();
  if (entry.getnum > 0) {
    Count(entry);
    Report(entry, Analytics::StampSourceType::Clear);
  } else if (!MatchesStoredCard(entry)) {
    co_await StampUpdater::GetStampCard();
  }
  co_return entry;
}

void PlayStamp::Count(const GetStampEntryBase& entry) {
  // The sum is read back after the addition: 10 and 3 new stamps report 13.
  const int total = UserInformation::Property()._userPropertyStamp += entry.getnum;
  SaveData::Instance().Save();
  Analytics::SetUserPropertyStamp(std::to_string(total));
}

void PlayStamp::Report(const GetStampEntryBase& entry, Analytics::StampSourceType source) {
  int cardId = 0;
  // `from_chars` does not throw. An id that does not start with a number leaves `cardId` at 0.
  std::from_chars(entry.sid.data(), entry.sid.data() + entry.sid.size(), cardId);
  Analytics::GetStampEvent(cardId, source);
}

}  // namespace KELMO_APP::Scene::MelodyPlayResult
