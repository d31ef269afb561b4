#pragma once

#include <optional>
#include <span>

#include "network/api/core/entry.h"

namespace KELMO_APP::Network::API::EntryPartsCommon {

struct Course {
  int difficulty = 0;  ///< A `MelodyDifficulty`.
  JSON_FIELDS(Course, difficulty)
};

/// A pack that has been withdrawn.
struct DisabledProductId {
  std::string product_id;
  JSON_FIELDS(DisabledProductId, product_id)
};

/// What the server's song lists all say of a song.
struct MelodyListDownloadPartsBase {
  std::string product_id;
  int no = 0;
  std::string name;
  std::string namekana;
  std::string id;
  int checksum = 0;
  int priority = 0;
  int file_size = 0;
  int genre = 0;
  std::string period;  ///< The song's generation, in decimal.
  std::vector<Course> courses;
  std::string sample_allowed_flags;  ///< "1" when a preview may be played.
  std::string title_1_url;
  int recover_flag = 0;
  JSON_FIELDS(MelodyListDownloadPartsBase, product_id, no, name, namekana, id, checksum, priority, file_size, genre,
              period, courses, sample_allowed_flags, title_1_url, recover_flag)
};

}  // namespace KELMO_APP::Network::API::EntryPartsCommon

namespace KELMO_APP::Network::API::InitialActivate {

/// One of the songs that every player starts with.
struct InitialMelodyPack {
  bool IsLevelMax() const { return oni_flag == 1; }

  std::string name;
  std::string namekana;
  std::string id;
  int checksum = 0;
  int file_size = 0;
  int genre = 0;
  std::string period;
  int new_flag = 0;
  int oni_flag = 0;
  JSON_FIELDS(InitialMelodyPack, name, namekana, id, checksum, file_size, genre, period, new_flag, oni_flag)
};

struct InitialMelodyListEntry : ResponseEntryBase {
  int count = 0;
  std::vector<InitialMelodyPack> music_pack;
  std::string last_response_date;
  std::vector<std::string> disabled_product_ids;
  JSON_FIELDS(InitialMelodyListEntry, count, music_pack, last_response_date, disabled_product_ids)
};

struct InitialMelodyDownloadEntry : ResponseEntryBase {
  std::string url;
  int file_size = 0;
  JSON_FIELDS(InitialMelodyDownloadEntry, url, file_size)
};

}  // namespace KELMO_APP::Network::API::InitialActivate

namespace KELMO_APP::Network::API::Audition {

struct AuditionMelodyDownloadEntry : ResponseEntryBase {
  std::string url;
  JSON_FIELDS(AuditionMelodyDownloadEntry, url)
};

}  // namespace KELMO_APP::Network::API::Audition

namespace KELMO_APP::Network::API::MelodySelect {

/// A song's titles, and for each course its stars and whether it branches, for one player and for two.
struct MelodyExpansionData {
  std::string id;
  std::string title;
  std::string subtitle;
  std::string title_kana;
  int rights_info = 0;
  int crs0lvl_1p = 0, crs1lvl_1p = 0, crs2lvl_1p = 0, crs3lvl_1p = 0, crs4lvl_1p = 0;
  int crs0lvl_2p = 0, crs1lvl_2p = 0, crs2lvl_2p = 0, crs3lvl_2p = 0, crs4lvl_2p = 0;
  int crs0lvl_fork_1p = 0, crs1lvl_fork_1p = 0, crs2lvl_fork_1p = 0, crs3lvl_fork_1p = 0, crs4lvl_fork_1p = 0;
  int crs0lvl_fork_2p = 0, crs1lvl_fork_2p = 0, crs2lvl_fork_2p = 0, crs3lvl_fork_2p = 0, crs4lvl_fork_2p = 0;
  JSON_FIELDS(MelodyExpansionData, id, title, subtitle, title_kana, rights_info, crs0lvl_1p, crs1lvl_1p, crs2lvl_1p,
              crs3lvl_1p, crs4lvl_1p, crs0lvl_2p, crs1lvl_2p, crs2lvl_2p, crs3lvl_2p, crs4lvl_2p, crs0lvl_fork_1p,
              crs1lvl_fork_1p, crs2lvl_fork_1p, crs3lvl_fork_1p, crs4lvl_fork_1p, crs0lvl_fork_2p, crs1lvl_fork_2p,
              crs2lvl_fork_2p, crs3lvl_fork_2p, crs4lvl_fork_2p)
};

struct RecommendMelodyData {
  std::string id;
  int priority = 0;
  std::string open_day;
  std::string close_day;
  JSON_FIELDS(RecommendMelodyData, id, priority, open_day, close_day)
};

struct MelodyExpansionDataEntry : ResponseEntryBase {
  std::vector<MelodyExpansionData> music_info;
  std::vector<RecommendMelodyData> recommend_info;
  std::vector<std::string> favorite_list;
  std::string update_day;
  JSON_FIELDS(MelodyExpansionDataEntry, music_info, recommend_info, favorite_list, update_day)
};

}  // namespace KELMO_APP::Network::API::MelodySelect

namespace KELMO_APP::Network::API::Pack {

struct MelodyPackSubscriptionEntry : ResponseEntryBase {
  int doncoin = 0;
  JSON_FIELDS(MelodyPackSubscriptionEntry, doncoin)
};

struct PurchasedPackMelodyDownloadEntry : ResponseEntryBase {
  std::string url;
  JSON_FIELDS(PurchasedPackMelodyDownloadEntry, url)
};

}  // namespace KELMO_APP::Network::API::Pack

namespace KELMO_APP::Network::API::Subscription {

/// One song of the catalogue.
struct SubscriptionMelodyMusicPack : MelodyListDownloadPartsBase {
  int new_flag = 0;
  JSON_FIELDS_AFTER(MelodyListDownloadPartsBase, SubscriptionMelodyMusicPack, new_flag)
};

struct MelodyListDownloadEntry : ResponseEntryBase {
  /// The songs listed, none when the answer has no list.
  std::span<const SubscriptionMelodyMusicPack> MusicPacks() const {
    return music_pack ? std::span(*music_pack) : std::span<const SubscriptionMelodyMusicPack>();
  }

  int count = 0;
  /// Absent from an answer that says nothing of the songs, which is not the same as an empty list.
  std::optional<std::vector<SubscriptionMelodyMusicPack>> music_pack;
  std::vector<DisabledProductId> disabled_product_ids;
  std::string last_response_date;
  JSON_FIELDS(MelodyListDownloadEntry, count, music_pack, disabled_product_ids, last_response_date)
};

/// The deciphered answer that says where a catalogue song's archive is.
struct SubscriptionDownloadContents : KelmoParameterBase {
  std::string url;
  std::string expires_date;
  JSON_FIELDS_AFTER(KelmoParameterBase, SubscriptionDownloadContents, url, expires_date)
};

}  // namespace KELMO_APP::Network::API::Subscription
