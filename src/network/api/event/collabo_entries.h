/*
 * Describes the answer that lists collaborations, as plain records filled from JSON. They nest:
 * the downloaded list holds collaborations, each of these holds song packs, and each pack holds
 * songs. A new member is read only if it is also named in its type's `JSON_FIELDS`.
 */
#pragma once

#include "network/api/core/entry.h"

namespace KELMO_APP::Network::API::Collabo {

struct CollaboMusicEntry {
  std::string no;
  std::string name;
  std::string namekana;
  std::string id;
  // A number here, unlike the text checksum that goes with requests.
  int checksum = 0;
  int priority = 0;
  int file_size = 0;
  int keep_flag = 0;
  std::string title_img;
  std::string title_outline_img;
  std::string title_bg_img;
  std::string description_img;
  JSON_FIELDS(CollaboMusicEntry, no, name, namekana, id, checksum, priority, file_size, keep_flag, title_img,
              title_outline_img, title_bg_img, description_img)
};

struct CollaboMusicPack {
  std::string product_id;
  std::vector<CollaboMusicEntry> music_entry;
  int buy_flag = 0;
  JSON_FIELDS(CollaboMusicPack, product_id, music_entry, buy_flag)
};

/// A collaboration with another app, and the song packs that it brings.
struct CollaboAttribute {
  std::string collabo_id;
  std::string collabo_banner_img_url;
  std::string bundle_id;
  std::string class_name;
  std::string custom_url_scheme;
  std::string param;
  std::string appli_url;
  std::string bonus_url;
  std::string message_ok;
  std::string message_bonus;
  std::string message_exec;
  std::string message_appli_dl;
  // This flag and the challenge and event flags below each have an end date of their own, kept as
  // unparsed text.
  int collabo_flag = 0;
  std::string collabo_end_date;
  int collabo_pay_type = 0;
  int challenge_flag = 0;
  std::string challenge_end_date;
  int event_flag = 0;
  std::string event_end_date;
  std::string multipurpose_field;
  int count = 0;
  std::vector<CollaboMusicPack> music_pack;
  JSON_FIELDS(CollaboAttribute, collabo_id, collabo_banner_img_url, bundle_id, class_name, custom_url_scheme, param,
              appli_url, bonus_url, message_ok, message_bonus, message_exec, message_appli_dl, collabo_flag,
              collabo_end_date, collabo_pay_type, challenge_flag, challenge_end_date, event_flag, event_end_date,
              multipurpose_field, count, music_pack)
};

// Only this type is an answer's entry, so only it has the entry base. That base has no fields, so
// plain `JSON_FIELDS` is enough.
struct CollaboListDownloadEntry : ResponseEntryBase {
  std::vector<CollaboAttribute> collabo_list;
  std::string last_response_date;
  JSON_FIELDS(CollaboListDownloadEntry, collabo_list, last_response_date)
};

}  // namespace KELMO_APP::Network::API::Collabo
