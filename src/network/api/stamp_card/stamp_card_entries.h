#pragma once

#include "network/api/core/entry.h"
#include "network/api/melody/melody_entries.h"

namespace KELMO_APP::Network::API::StampCard {

/// One page of the card.
struct StampCard {
  int maxnum = 0;    ///< Stamps that fill the page.
  int totalnum = 0;  ///< Stamps on it.
  int dl = 0;        ///< 1 once its reward song has been downloaded.
  std::string bgimg;
  std::string flavor;
  JSON_FIELDS(StampCard, maxnum, totalnum, dl, bgimg, flavor)
};

struct GetStampCardEntry : ResponseEntryBase {
  bool IsDownloaded() const { return compdl == 1; }

  std::string sid;  ///< The card's id.
  std::string title;
  int card_count = 0;
  std::vector<StampCard> card;
  int compdl = 0;
  int priority = 0;
  std::string start_date;
  std::string end_date;
  JSON_FIELDS(GetStampCardEntry, sid, title, card_count, card, compdl, priority, start_date, end_date)
};

/// What earning stamps did to the card.
struct GetStampEntryBase : ResponseEntryBase {
  int getnum = 0;    ///< Stamps gained; none when 0 or less.
  int totalnum = 0;  ///< Stamps now on the page.
  std::string sid;
  int snumber = 0;  ///< The page, counted from 1.
  std::string end_date;
  JSON_FIELDS(GetStampEntryBase, getnum, totalnum, sid, snumber, end_date)
};

struct GetAdStampEntry : GetStampEntryBase {};

struct GetMelodyPlayStampEntry : GetStampEntryBase {
  int stype = 0;
  int adtype = 0;
  int boost_left = 0;
  std::string reset_date;
  JSON_FIELDS_AFTER(GetStampEntryBase, GetMelodyPlayStampEntry, stype, adtype, boost_left, reset_date)
};

/// A song that stamps can win.
struct StampMelodyMusicPack : MelodyListDownloadPartsBase {
  int sindex = 0;
  std::string expire_date;
  JSON_FIELDS_AFTER(MelodyListDownloadPartsBase, StampMelodyMusicPack, sindex, expire_date)
};

/// A song that was won and may be downloaded again.
struct ReplacedStampMelodyMusicPack : MelodyListDownloadPartsBase {
  int sid = 0;
  int snumber = 0;
  std::string expire_date;
  JSON_FIELDS_AFTER(MelodyListDownloadPartsBase, ReplacedStampMelodyMusicPack, sid, snumber, expire_date)
};

struct StampMelodyListEntry : ResponseEntryBase {
  int count = 0;
  std::vector<StampMelodyMusicPack> music_pack;
  std::string last_response_date;
  std::vector<DisabledProductId> disabled_product_ids;
  JSON_FIELDS(StampMelodyListEntry, count, music_pack, last_response_date, disabled_product_ids)
};

struct ReplacedStampMelodyListEntry : ResponseEntryBase {
  int count = 0;
  std::vector<ReplacedStampMelodyMusicPack> music_pack;
  std::string last_response_date;
  std::vector<DisabledProductId> disabled_product_ids;
  JSON_FIELDS(ReplacedStampMelodyListEntry, count, music_pack, last_response_date, disabled_product_ids)
};

struct StampMelodyDownloadEntry : ResponseEntryBase {
  std::string url;
  std::string expires_date;
  JSON_FIELDS(StampMelodyDownloadEntry, url, expires_date)
};

}  // namespace KELMO_APP::Network::API::StampCard
