/*
 * Turns calls from the game into named analytics events and user properties. Most events take
 * their name from a table chosen by the enum's type and indexed by its value, then go with their
 * parameters through `Send` to the service. User properties, user id and the collecting switch are
 * written straight to the service, where a later call replaces the earlier value. The helpers for
 * stages and advert counts keep the text of related events alike.
 */
#include "network/analytics/firebase_analytics_handler.h"

#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "platform/services/analytics_service.h"

namespace KELMO_APP::Firebase::Analytics {
namespace {

using platform::AnalyticsService;
using Define = FirebaseAnalyticsDefine;

// The names of each kind's members, in their order.

constexpr auto Names(FirebaseAnalyticsEvent) {
  // The unnamed parameter only selects the overload. A member added to an enum needs its name at
  // the same place in its table, or the names after it shift to the wrong events.
  return std::array{"salvage_nosavedata", "salvage_backup", "salvage_kelmoban", "salvage_failed"};
}
constexpr auto Names(Define::ClearPostrollAdsType) {
  return std::array{"start_clear_postroll_ads", "complete_clear_postroll_ads"};
}
constexpr auto Names(Define::RetryPostrollAdsType) {
  return std::array{"start_retry_postroll_ads", "complete_retry_postroll_ads"};
}
constexpr auto Names(Define::MusicPlayType) { return std::array{"start_music", "retry_music", "complete_music"}; }
// Names come in threes of show, click and complete, for bonus, boost, cheer and chance in turn.
// The click of boost is thus 1 * 3 + 1 = 4.
constexpr auto Names(Define::StampEventType) {
  return std::array{
      "show_reward_bonus_stamp_button", "click_reward_bonus_stamp_button", "complete_reward_bonus_stamp_ads",
      "show_reward_boost_button",       "click_reward_boost_button",       "complete_reward_boost_ads",
      "show_reward_cheer_button",       "click_reward_cheer_button",       "complete_reward_cheer_ads",
      "show_reward_chance_button",      "click_reward_chance_button",      "complete_reward_chance_ads"};
}
// The show names cover four kinds of advert, but click and complete cover six, starting with
// always and special. From just to miss, an advert's show, click and complete names lie 6 apart:
// just has 9, 15 and 21.
constexpr auto Names(Define::CollaboEventType) {
  return std::array{"play_collabo",
                    "start_collabo_stage",
                    "clear_all_collabo_stage",
                    "clear_collabo_stage",
                    "point_clear_collabo_stage",
                    "get_collabo_music_point",
                    "get_collabo_ad_point",
                    "get_collabo_ad_bonus_point",
                    "get_collabo_prize",
                    "show_collabo_just_ads",
                    "show_collabo_buff_ads",
                    "show_collabo_near_ads",
                    "show_collabo_miss_ads",
                    "click_collabo_always_ads",
                    "click_collabo_special_ads",
                    "click_collabo_just_ads",
                    "click_collabo_buff_ads",
                    "click_collabo_near_ads",
                    "click_collabo_miss_ads",
                    "complete_collabo_always_ads",
                    "complete_collabo_special_ads",
                    "complete_collabo_just_ads",
                    "complete_collabo_buff_ads",
                    "complete_collabo_near_ads",
                    "complete_collabo_miss_ads",
                    "click_collabo_url"};
}

// Indexed by `StampSourceType`. The order differs from that of the stamp events: chance comes
// before boost here.
constexpr std::array StampSourceValue{"clear", "bonus", "chance", "boost", "cheer"};

// The enum's type picks the table and its value the entry. `at` throws `std::out_of_range` for a
// value beyond the table, instead of reading past its end.
std::string GetEventName(auto kind) { return Names(kind).at(static_cast<std::size_t>(kind)); }

AnalyticsService& Service() { return App::Get<AnalyticsService>(); }

void Send(std::string name, std::vector<AnalyticsService::Parameter> parameters = {}) {
  Service().Log({std::move(name), std::move(parameters)});
}

// Only 1 gives the first word; any other number, 0 or 2 alike, gives the second.
std::string DifficultyWord(int difficulty) { return difficulty == 1 ? "辛口" : "甘口"; }
// Difficulty 1 and stage 12 give "辛口:12". The stage events share this form, so their values can be
// matched with each other.
std::string StageText(int difficulty, int stageId) { return fmt::format("{}:{}", DifficultyWord(difficulty), stageId); }

// The count goes out as text with its unit, so 3 becomes "3回". `GetCollaboAdPoint` uses the same
// key with a plain number.
void SendAdCount(Define::CollaboEventType type, int count) {
  Send(GetEventName(type), {{"ad_count", fmt::format("{}回", count)}});
}

}  // namespace

void FirebaseAnalyticsHandler::InitializeFirebase() {
  // Collecting starts switched off, and stays so until `SetAnalyticsCollectionEnabled` turns it
  // on.
  Service().isCollecting = false;
  Service().userProperties["sign_up_method"] = "local";
  Service().sessionTimeout = std::chrono::minutes(30);
}

void FirebaseAnalyticsHandler::SetAnalyticsCollectionEnabled(bool enabled) { Service().isCollecting = enabled; }

void FirebaseAnalyticsHandler::UpdateUserId() {
  const std::string& number = UserInformation::KelmoNumber();
  // A player without a number gets a fixed id, shared by all such players. The id is a copy, so
  // this must run again once a number is assigned or changed.
  Service().userId = number.empty() ? "test_kelmo1" : number;
}

void FirebaseAnalyticsHandler::SetUserPropertyPlayedMusics(const std::string& count) {
  Service().userProperties["played_musics"] = count;
}

void FirebaseAnalyticsHandler::SetUserPropertyUnLockedMusics(const std::string& count) {
  Service().userProperties["unlocked_musics"] = count;
}

void FirebaseAnalyticsHandler::SetUserPropertyStamp(const std::string& count) {
  Service().userProperties["stamp"] = count;
}

void FirebaseAnalyticsHandler::LogEvent(FirebaseAnalyticsEvent event) { Send(GetEventName(event)); }

void FirebaseAnalyticsHandler::ShowMusicSelectionViewEvent() { Send("show_music_selection_view"); }

void FirebaseAnalyticsHandler::ShowResultViewEvent(const std::string& title, const std::string& difficulty) {
  Send("show_result_view", {{"title", title}, {"difficulty", difficulty}});
}

// The three steps of a play differ only in name and carry the same two parameters, so they can be
// compared by song and difficulty.
void FirebaseAnalyticsHandler::MusicPlayEvent(MusicPlayType type, const std::string& title,
                                              const std::string& difficulty) {
  Send(GetEventName(type), {{"title", title}, {"difficulty", difficulty}});
}

void FirebaseAnalyticsHandler::ClearPostrollAdsEvent(ClearPostrollAdsType type, const std::string& title,
                                                     const std::string& difficulty, int frequency,
                                                     const std::string& creativeId) {
  Send(GetEventName(type),
       {{"title", title}, {"difficulty", difficulty}, {"frequency", frequency}, {"creative_id", creativeId}});
}

// Unlike the advert after a clear, this one is sent without title and difficulty.
void FirebaseAnalyticsHandler::RetryPostrollAdsEvent(RetryPostrollAdsType type, int frequency,
                                                     const std::string& creativeId) {
  Send(GetEventName(type), {{"frequency", frequency}, {"creative_id", creativeId}});
}

void FirebaseAnalyticsHandler::StampEvent(StampEventType type, int frequency) {
  Send(GetEventName(type), {{"frequency", frequency}});
}

void FirebaseAnalyticsHandler::GetStampEvent(int cardId, StampSourceType source) {
  // The card goes as a number and the source as a word from `StampSourceValue`; a source outside
  // that table throws before anything is sent.
  Send("get_stamp", {{"card_id", cardId}, {"stamp_source", StampSourceValue.at(static_cast<std::size_t>(source))}});
}

void FirebaseAnalyticsHandler::UnlockMusicEvent(int cardLevel, const std::string& title) {
  Send("unlock_music", {{"card_level", cardLevel}, {"title", title}});
}

void FirebaseAnalyticsHandler::PlayCollaboEvent() { Send(GetEventName(CollaboEventType::PlayCollabo)); }

void FirebaseAnalyticsHandler::StartCollaboStageEvent(int difficulty, int stageId, bool isCleared) {
  const std::string stage = StageText(difficulty, stageId);
  // Sends the stage twice, plain and with its cleared state in front. Difficulty 1, stage 12,
  // already cleared gives "辛口:12" and "クリア済み:辛口:12".
  Send(GetEventName(CollaboEventType::StartCollaboStage),
       {{"stage", stage}, {"clear_stage", fmt::format("{}:{}", isCleared ? "クリア済み" : "未クリア", stage)}});
}

void FirebaseAnalyticsHandler::ClearAllCollaboStage(int difficulty) {
  Send(GetEventName(CollaboEventType::ClearAllCollaboStage), {{"difficulty", DifficultyWord(difficulty)}});
}

void FirebaseAnalyticsHandler::ClearCollaboStage(int difficulty, int stageId) {
  Send(GetEventName(CollaboEventType::ClearCollaboStage), {{"stage", StageText(difficulty, stageId)}});
}

void FirebaseAnalyticsHandler::PointClearCollaboStage(int difficulty, int stageId, int usedPoints) {
  // Points spent go as text here, whereas the events for points gained send numbers.
  Send(GetEventName(CollaboEventType::PointClearCollaboStage),
       {{"stage", StageText(difficulty, stageId)}, {"point", std::to_string(usedPoints)}});
}

// The caller picks the event through `type`, and nothing here checks that it is one about points.
// The advert points have their own method because they also carry a count.
void FirebaseAnalyticsHandler::GetCollaboPoint(CollaboEventType type, int gained, int total) {
  Send(GetEventName(type), {{"get_point", gained}, {"total_point", total}});
}

void FirebaseAnalyticsHandler::GetCollaboAdPoint(int gained, int total) {
  // The count is read from the save record at this moment, so it includes the advert just watched
  // only if that was recorded before this call.
  const int adCount = SaveCollaboAdRecord::Property().GetTotalDailyAdCount();
  Send(GetEventName(CollaboEventType::GetCollaboAdPoint),
       {{"get_point", gained}, {"total_point", total}, {"ad_count", adCount}});
}

void FirebaseAnalyticsHandler::GetCollaboPrize(int prizeId, int order, int points) {
  // The order is joined with the id, so prize 15 taken second gives "2番目:15", while the id also
  // goes alone.
  Send(GetEventName(CollaboEventType::GetCollaboPrize), {{"prize_id", std::to_string(prizeId)},
                                                         {"prize_order", fmt::format("{}番目:{}", order, prizeId)},
                                                         {"point", std::to_string(points)}});
}

// Show, click and complete do the same work; `type` alone decides the event name, so the caller
// must pass a member that fits the step.
void FirebaseAnalyticsHandler::ShowCollaboAds(CollaboEventType type, int count) { SendAdCount(type, count); }

void FirebaseAnalyticsHandler::ClickCollaboAds(CollaboEventType type, int count) { SendAdCount(type, count); }

void FirebaseAnalyticsHandler::CompleteCollaboAds(CollaboEventType type, int count) { SendAdCount(type, count); }

void FirebaseAnalyticsHandler::ClickCollaboURL(const std::string& url) {
  Send(GetEventName(CollaboEventType::ClickCollaboUrl), {{"url", url}});
}

}  // namespace KELMO_APP::Firebase::Analytics
