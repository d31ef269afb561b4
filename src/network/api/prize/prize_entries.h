#pragma once

#include <optional>
#include <span>

#include "network/api/core/entry.h"

namespace KELMO_APP::Network::API::Prize {

/// One prize that the player has won.
struct PrizeList {
  int pid = 0;
  int ptype = 0;  ///< A `PrizeType`.
  std::string prize_title;
  int sort_no = 0;
  std::string prize_vertical_img;
  int collabo_flag = 0;
  int downloaded_flag = 0;
  JSON_FIELDS(PrizeList, pid, ptype, prize_title, sort_no, prize_vertical_img, collabo_flag, downloaded_flag)
};

struct GetPrizeListEntry : ResponseEntryBase {
  /// The prizes listed, none when the answer has no list.
  std::span<const PrizeList> Prizes() const {
    return prize_list ? std::span(*prize_list) : std::span<const PrizeList>();
  }

  /// Absent when the server leaves the player's prizes unsaid, which is not the same as an empty list.
  std::optional<std::vector<PrizeList>> prize_list;
  JSON_FIELDS(GetPrizeListEntry, prize_list)
};

/// One song of a song prize.
struct MusicPack {
  std::string product_id;
  int no = 0;
  std::string name;
  std::string namekana;
  std::string id;
  int checksum = 0;
  int priority = 0;
  int file_size = 0;
  JSON_FIELDS(MusicPack, product_id, no, name, namekana, id, checksum, priority, file_size)
};

struct GetPrizeInformationEntry : ResponseEntryBase {
  int file_size = 0;
  int count = 0;
  std::vector<MusicPack> music_pack;
  JSON_FIELDS(GetPrizeInformationEntry, file_size, count, music_pack)
};

struct GetPrizeEntry : ResponseEntryBase {
  std::string url;
  JSON_FIELDS(GetPrizeEntry, url)
};

/// One prize on offer.
struct AllPrizeList {
  int pid = 0;
  int ptype = 0;
  std::string prize_title;
  std::string prize_icon_img;
  std::string prize_vertical_img;
  int secret_flag = 0;
  int new_flag = 0;
  int collabo_flag = 0;
  int have_flag = 0;
  int downloaded_flag = 0;
  std::string expire_date;
  JSON_FIELDS(AllPrizeList, pid, ptype, prize_title, prize_icon_img, prize_vertical_img, secret_flag, new_flag,
              collabo_flag, have_flag, downloaded_flag, expire_date)
};

struct GetAllPrizeListEntry : ResponseEntryBase {
  std::vector<AllPrizeList> prize_list;
  JSON_FIELDS(GetAllPrizeListEntry, prize_list)
};

}  // namespace KELMO_APP::Network::API::Prize
