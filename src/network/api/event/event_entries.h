/*
 * Holds the answers to the event requests: the stages of an event, the player's progress through
 * them, the prizes, and the points that plays, skips and adverts give. Structs deriving from
 * `ResponseEntryBase` are whole answers; the others are parts nested in them. An event's
 * description and the player's progress come as two answers that share `difficulty_id` and
 * `stage_id`, by which a stage and its state are matched. A new member must also be named in its
 * struct's `JSON_FIELDS` list to take part in the JSON mapping.
 */
#pragma once

#include "network/api/core/entry.h"

namespace KELMO_APP::Network::API::Event::Collabo {

/// A condition of clearing a stage: its kind and threshold.
struct ClearTarget {
  int type = 0;
  int count = 0;
  JSON_FIELDS(ClearTarget, type, count)
};

/// One stage.
struct Music {
  int stage_id = 0;
  std::string id;  ///< The song.
  int file_size = 0;
  std::string stage_name;
  int difficulty = 0;  ///< The chart that is played.
  std::vector<ClearTarget> clear_target;
  int skip_point = 0;
  int get_point = 0;
  // A list, so a stage can lead to several others; it is empty when none follows.
  std::vector<int> next;  ///< The stages that follow.
  JSON_FIELDS(Music, stage_id, id, file_size, stage_name, difficulty, clear_target, skip_point, get_point, next)
};

// `difficulty_id` identifies this group of stages and is not `Music::difficulty`, which is set for
// each stage by itself.
struct DifficultyMusic {
  int difficulty_id = 0;
  std::vector<Music> music;
  JSON_FIELDS(DifficultyMusic, difficulty_id, music)
};

struct GetEventDataEntry : ResponseEntryBase {
  std::string datetime;  ///< The event's end.
  int update_time = 0;   ///< The version of its picture archive.
  int layout = 0;
  // Sent beside the `difficulty` list; nothing here ties it to the list's size, so loop over the
  // list itself.
  int difficulty_num = 0;
  std::vector<DifficultyMusic> difficulty;
  int ad_point = 0;
  int sp_ad_point = 0;
  int bonus_point = 0;
  std::string tutorial_url;
  int tutorial_num = 0;
  JSON_FIELDS(GetEventDataEntry, datetime, update_time, layout, difficulty_num, difficulty, ad_point, sp_ad_point,
              bonus_point, tutorial_url, tutorial_num)
};

// `open` and `clear` are separate because a stage can be open and still not cleared.
struct MusicStatus {
  int stage_id = 0;
  int open = 0;
  int clear = 0;
  JSON_FIELDS(MusicStatus, stage_id, open, clear)
};

// Matched to a `DifficultyMusic` by `difficulty_id`, not by its position in the list.
struct DifficultyStatus {
  int difficulty_id = 0;
  std::vector<MusicStatus> music_status;
  int stage_clear = 0;  ///< 1 once every stage is cleared.
  JSON_FIELDS(DifficultyStatus, difficulty_id, music_status, stage_clear)
};

struct GetEventPlayerStatusEntry : ResponseEntryBase {
  std::vector<DifficultyStatus> difficulty;
  int point = 0;
  int sp_ad_flag = 0;
  int bonus_count = 0;
  JSON_FIELDS(GetEventPlayerStatusEntry, difficulty, point, sp_ad_flag, bonus_count)
};

}  // namespace KELMO_APP::Network::API::Event::Collabo

namespace KELMO_APP::Network::API::Event {

/// One event of the list.
struct Event {
  std::string eid;
  std::string datetime;  ///< Its end.
  int status = 0;        ///< 1 while it can be played.
  std::string banner_url;
  std::string bg_url;
  JSON_FIELDS(Event, eid, datetime, status, banner_url, bg_url)
};

struct GetEventListEntry : ResponseEntryBase {
  std::vector<Event> event_list;
  JSON_FIELDS(GetEventListEntry, event_list)
};

/// A prize that event points can buy.
struct Prize {
  int pid = 0;
  int ptype = 0;  ///< A `PrizeType`.
  std::string name;
  std::string title_img;
  int point = 0;
  int exchanged = 0;
  std::string exchanged_limit;
  JSON_FIELDS(Prize, pid, ptype, name, title_img, point, exchanged, exchanged_limit)
};

struct GetEventPrizeListEntry : ResponseEntryBase {
  std::string datetime;
  // Has the same name and type as the field in `GetEventDataEntry`, but arrives with this answer.
  int update_time = 0;
  std::vector<Prize> prize;
  JSON_FIELDS(GetEventPrizeListEntry, datetime, update_time, prize)
};

struct EventClearEntry : ResponseEntryBase {
  int64_t time = 0;
  std::string sharetweet;
  JSON_FIELDS(EventClearEntry, time, sharetweet)
};

struct EventMelodyDownloadEntry : ResponseEntryBase {
  std::string url;
  JSON_FIELDS(EventMelodyDownloadEntry, url)
};

struct GetEventTextureEntry : ResponseEntryBase {
  std::string url;
  int file_size = 0;
  JSON_FIELDS(GetEventTextureEntry, url, file_size)
};

// Besides the points, this brings the song's `url` and `file_size`, which `GetEventPrizeEntry`
// lacks.
struct GetEventMelodyEntry : ResponseEntryBase {
  int use_point = 0;
  int point = 0;
  std::string url;
  std::string id;
  int file_size = 0;
  std::string datetime;
  JSON_FIELDS(GetEventMelodyEntry, use_point, point, url, id, file_size, datetime)
};

struct GetEventPrizeEntry : ResponseEntryBase {
  int use_point = 0;
  int point = 0;
  JSON_FIELDS(GetEventPrizeEntry, use_point, point)
};

struct StageSkipEntry : ResponseEntryBase {
  int use_point = 0;
  int point = 0;
  std::vector<int> open;  ///< The stages opened.
  JSON_FIELDS(StageSkipEntry, use_point, point, open)
};

// Brings the points of the play itself together with four separate advert amounts; points of an
// advert on the result are collected by `GetResultAdPointRequest`.
struct EventResultEntry : ResponseEntryBase {
  int get_point = 0;
  int point = 0;
  std::vector<int> open;  ///< The stages opened.
  int just_ad_point = 0;
  int buff_ad_point = 0;
  int near_ad_point = 0;
  int miss_ad_point = 0;
  JSON_FIELDS(EventResultEntry, get_point, point, open, just_ad_point, buff_ad_point, near_ad_point, miss_ad_point)
};

struct GetAdPointEntry : ResponseEntryBase {
  int get_point = 0;
  int point = 0;   ///< The new total.
  int remain = 0;  ///< Not 0 while adverts still give points today.
  JSON_FIELDS(GetAdPointEntry, get_point, point, remain)
};

// Adds no member, so the inherited `JSON_FIELDS` list covers it; a member added here would need a
// list of its own.
struct GetAdBonusPointEntry : GetAdPointEntry {};

struct GetResultAdPointEntry : GetAdPointEntry {};

}  // namespace KELMO_APP::Network::API::Event
