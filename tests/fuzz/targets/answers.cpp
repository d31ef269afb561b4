/*
 * Turns a text into the typed response of a named endpoint and pushes the parsed entry into the
 * game's caches and player records. TakeAnswer finds the name in the Readers table, whose
 * functions are instances of Take; Take parses the text and, if that succeeds, calls the overload
 * of Use that fits the response type. The overloads write to shared singletons, so what one answer
 * leaves behind is still there for the next until the caller launches the game again. A text that
 * does not parse gives false before any overload runs.
 */
#include "tests/fuzz/targets/answers.h"

#include "data/event/event_caches.h"
#include "data/event/user_event_information.h"
#include "data/save/save_cache_data.h"
#include "data/song/result_score_parameter.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/api/account/account_requests.h"
#include "network/api/event/event_requests.h"
#include "network/api/melody/melody_requests.h"
#include "network/api/notice/notice_requests.h"
#include "network/api/prize/prize_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "tests/fuzz/targets/harness.h"

namespace fuzz {
namespace {

using namespace KELMO_APP;

// The functions in the table receive only the text, with no request to take an id from, so the
// event data, the player status and the event prizes are all filed and looked up under this one
// id.
constexpr char EventId[] = "tsukimi2";

/// The other answers are only read by the screens.
void Use(const auto& answer) {
  using Response = std::remove_cvref_t<decltype(answer)>;
  // The result is dropped: the call is there for the errors it may throw, which leave Take instead
  // of becoming a refusal.
  answer.Entry();
  // The requires checks let one template serve responses with and without these members. Where a
  // member is missing, the statement is dropped at compile time instead of breaking the build.
  if constexpr (requires { Response::OnSuccess(&answer); }) Response::OnSuccess(&answer);
  // A runtime_error from deciphering is swallowed, so an answer that parsed still counts as taken
  // when its contents do not decipher.
  if constexpr (requires { answer.Decipher(); }) Accepts<std::runtime_error>([&] { answer.Decipher(); });
}

// An ordinary function wins over the template for its exact type, and so do the overloads below.
// The template's OnSuccess and Decipher steps therefore do not run for these types unless an
// overload calls them itself.
void Use(const LoginBonusResponse& answer) {
  UserInformation::LoginBonusSaveProperty()._loginBonusEntry = answer.Entry();
}

void Use(const GetInformationListResponse& answer) {
  auto& notices = UserInformation::NoticeProperty();
  // Stored first, so that the two queries after it work on the notices just parsed.
  notices.SetNotice(answer.Entry().infos);
  notices.GetNotices(NoticeType::StartUpAd);
  notices.IsUpdate();
}

void Use(const ReadAccessNotificationResponse& answer) {
  for (const auto& notice : answer.Entry().infos) UserInformation::ReadAccessProperty().Add(notice.prizes);
}

void Use(const GetHighScoreResponse& answer) {
  UserInformation::HiScoreProperty().TakeOverScoreRestoration(answer.Entry().records, false);
}

void Use(const GetScoreRankingResponse& answer) {
  // The store and the question after it share this key, so the question concerns the ranking just
  // written.
  const RankingProperty::RankingRecordKey key{"neon", MelodyDifficulty::Hard, "202312"};
  UserInformation::RankingProperty().SetRankingScore(key, answer.Entry().data, AbsoluteTimer::GetCurrentUnixTime());
  UserInformation::RankingProperty().IsUpdateRanking(key);
}

void Use(const InitialMelodyListResponse& answer) { SaveCacheData::InitialMelodyCache().UpdateCache(answer.Entry()); }
void Use(const MelodyListDownloadResponse& answer) { SaveCacheData::Instance().Save(answer.Entry()); }

void Use(const MelodyExpansionDataResponse& answer) {
  // A made-up entry goes in first, so that the parsed one meets what this left behind and not a
  // freshly launched cache.
  SaveCacheData::Instance().SaveIfNeeded({.music_info = {{}}});
  SaveCacheData::Instance().SaveIfNeeded(answer.Entry());
  UserInformation::FavoriteMelodyProperty().Reset(answer.Entry().favorite_list);
}

void Use(const GetPrizeListResponse& answer) {
  SaveCacheData::Instance().Save(answer.Entry());
  UserInformation::Property().SetPrizeItemBundles(answer.Entry().prize_list);
}

void Use(const GetStampCardResponse& answer) {
  // Called by hand because this overload hides the template that would have done it. It comes
  // before the questions below, so that they follow the answer's own effect.
  GetStampCardResponse::OnSuccess(&answer);
  const StampCardProperty& card = UserInformation::StampCardProperty();
  card.GetStampCard();
  card.CanGetStamp();
  card.IsUpdateStampCardInformation();
}

void Use(const GetEventListResponse& answer) {
  auto& events = EventListCacheData::Instance();
  events.Create(answer.Entry().event_list);
  events.IsUpdate();
  // Takes the events as the cache built them, not the parsed list, so Create has to run before it.
  UserEventInformation::Instance().OngoingEventSync(events.Events());
}

void Use(const GetEventDataResponse& answer) {
  // Shared with the cache, and kept here so that the walk below can go through the stages of the
  // same event.
  const auto event = std::make_shared<CollaboEventData>(EventId, answer.Entry(), CollaboEventData::Statuses());
  EventCacheData::Instance().Add(event);
  EventCacheData::Instance().IsUpdate(EventId);
  for (const auto& tree : event->Musics) {
    for (const auto& stage : tree.Musics) {
      stage->IsClear({.IsClear = true});
      auto reached = stage;
      // Follows the last of the next stages until a stage has none. In a tree of 3 stages the
      // check passes at steps 0 to 3 and throws at step 4, so stages that lead round in a circle
      // become a finding instead of an endless loop.
      for (std::size_t steps = 0; !reached->NextStages.empty(); ++steps) {
        reached = tree.GetStage(reached->NextStages.back());
        // The null test has to stand here, because the loop condition dereferences the stage on
        // the next round.
        Check(reached && steps <= tree.Musics.size(), "every walk of an event's tree ends at a stage");
      }
    }
  }
}

void Use(const GetEventPlayerStatusResponse& answer) {
  UserEventInformation::Instance().AddCollaboEventPlayerStatus(EventId, answer.Entry());
  const auto& progress = UserEventInformation::CollaboEventProperty();
  // The difficulties come from the status just added, so an answer that yields none asks for
  // nothing.
  for (const int difficulty : progress.GetDifficultyIds(EventId)) progress.GetEventMusicStatus(EventId, difficulty, 1);
}

void Use(const GetEventPrizeListResponse& answer) {
  EventPrizeCacheData::Instance().Create(EventId, answer.Entry());
  EventPrizeCacheData::Instance().IsUpdate(EventId);
}

// Each instance has the same plain signature, which lets responses of unrelated types share one
// table. Only the parsing stands inside Accepts, where any std::exception means a refusal. The
// same exception out of Use, such as the logic_error from Check, goes on to the caller.
template <class Response>
bool Take(std::string_view text) {
  Response answer;
  if (!Accepts<std::exception>([&] { answer.ParsePayload(text); })) return false;
  Use(answer);
  return true;
}

// A new endpoint needs a line here, and an overload of Use only if the template does not do enough
// with its answer. The names are also what the seeds start with, so a name that changes on one
// side alone is refused as unknown.
constexpr std::pair<std::string_view, bool (*)(std::string_view)> Readers[] = {
    {"server_time", Take<ServerTimeResponse>},
    {"checksum_keyword", Take<ChecksumKeywordIssueResponse>},
    {"start_up", Take<StartUpResponse>},
    {"check_update", Take<CheckUpdateResponse>},
    {"user_register", Take<UserRegisterResponse>},
    {"nickname_change", Take<NicknameChangeResponse>},
    {"user_information", Take<GetUserInformationResponse>},
    {"take_over_setting", Take<TakeOverSettingResponse>},
    {"take_over_execution", Take<TakeOverExecutionResponse>},
    {"agreement_information", Take<GetAgreementInformationResponse>},
    {"agreement_url", Take<GetAgreementUrlResponse>},
    {"login_bonus", Take<LoginBonusResponse>},
    {"notice_list", Take<GetInformationListResponse>},
    {"unread_notices", Take<GetUnreadInformationListResponse>},
    {"read_notices", Take<ReadAccessNotificationResponse>},
    {"information_version", Take<GetInformationVersionResponse>},
    {"high_scores", Take<GetHighScoreResponse>},
    {"monthly_high_score", Take<GetMonthlyHighScoreResponse>},
    {"score_ranking", Take<GetScoreRankingResponse>},
    {"overall_ranking", Take<GetRankingResponse>},
    {"register_score", Take<RegisterScoreResponse>},
    {"register_high_scores", Take<RegisterHighScoresResponse>},
    {"send_score", Take<SendScoreResponse>},
    {"initial_song_list", Take<InitialMelodyListResponse>},
    {"initial_song_address", Take<InitialMelodyDownloadResponse>},
    {"audition_address", Take<AuditionMelodyDownloadResponse>},
    {"song_data", Take<MelodyExpansionDataResponse>},
    {"favorite_change", Take<FavoriteChangeResponse>},
    {"catalogue_list", Take<MelodyListDownloadResponse>},
    {"catalogue_song_address", Take<AndroidSubscriptionMelodyDownloadResponse>},
    {"collabo_list", Take<CollaboListDownloadResponse>},
    {"pack_claim", Take<MelodyPackSubscriptionResponse>},
    {"pack_song_address", Take<PurchasedPackMelodyDownloadResponse>},
    {"stamp_card", Take<GetStampCardResponse>},
    {"play_stamp", Take<GetMelodyPlayStampResponse>},
    {"advert_stamp", Take<GetAdStampResponse>},
    {"stamp_song_list", Take<StampMelodyListResponse>},
    {"stamp_song_address", Take<StampMelodyDownloadResponse>},
    {"restorable_stamp_songs", Take<ReplacedStampMelodyListResponse>},
    {"event_list", Take<GetEventListResponse>},
    {"event_data", Take<GetEventDataResponse>},
    {"event_status", Take<GetEventPlayerStatusResponse>},
    {"event_result", Take<EventResultResponse>},
    {"stage_skip", Take<StageSkipResponse>},
    {"event_clear", Take<EventClearResponse>},
    {"event_song_address", Take<EventMelodyDownloadResponse>},
    {"event_archive_address", Take<GetEventTextureResponse>},
    {"event_prize_list", Take<GetEventPrizeListResponse>},
    {"exchange_song", Take<GetEventMelodyResponse>},
    {"exchange_prize", Take<GetEventPrizeResponse>},
    {"advert_points", Take<GetAdPointResponse>},
    {"result_advert_points", Take<GetResultAdPointResponse>},
    {"advert_bonus_points", Take<GetAdBonusPointResponse>},
    {"prize_list", Take<GetPrizeListResponse>},
    {"prize_information", Take<GetPrizeInformationResponse>},
    {"prize_address", Take<GetPrizeResponse>},
    {"all_prize_list", Take<GetAllPrizeListResponse>},
};

}  // namespace

bool TakeAnswer(std::string_view endpoint, std::string_view text) {
  // The comparison is exact and the first equal name decides. An empty endpoint equals no entry,
  // so it falls through to false without any parsing.
  for (const auto& [name, take] : Readers) {
    if (name == endpoint) return take(text);
  }
  return false;
}

}  // namespace fuzz
