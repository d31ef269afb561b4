#pragma once

#include "data/stamp/stamp_card_property.h"
#include "data/user/hi_score_property.h"
#include "data/user/melody_lists.h"
#include "data/user/melody_play_setting_property.h"
#include "data/user/notice_property.h"
#include "data/user/owned_melodies.h"
#include "data/user/prize_records.h"
#include "data/user/ranking_property.h"
#include "data/user/user_property.h"
#include "framework/utility/singleton.h"

namespace KELMO_APP::Contents::User {

/// The player record: every part of the player's state. Nothing is saved by itself; a screen changes a part in place
/// and then calls `SaveData::Save`.
class UserInformation : public SingletonObject<UserInformation> {
  struct StoredParts {
    User::UserProperty _userProperty;
    User::HiScoreProperty _hiScoreProperty;
    User::RankingProperty _rankingProperty;
    User::MelodyPlaySettingProperty _melodyPlaySettingProperty;
    User::InformationVersionProperty _informationVersionProperty;
    User::LoginBonusSaveProperty _loginBounusSaveProperty;  // Spelt as the files have it.
    User::StampMelodyProperty _stampMelodyProperty;
    User::PackMelodyProperty _packMelodyProperty;
    User::DownloadMelodyProperty _downloadMelodyProperty;
    User::FavoriteMelodyProperty _favoriteMelodyProperty;
    User::PrizeProperty _prizeProperty;
    User::ReadAccessProperty _readAccessProperty;
    JSON_FIELDS(StoredParts, _userProperty, _hiScoreProperty, _rankingProperty, _melodyPlaySettingProperty,
                _informationVersionProperty, _loginBounusSaveProperty, _stampMelodyProperty, _packMelodyProperty,
                _downloadMelodyProperty, _favoriteMelodyProperty, _prizeProperty, _readAccessProperty)
  } _stored;

  struct SessionParts {
    User::MelodyPlayOptionProperty option;
    User::MelodyPlayLatencyProperty latency;
    User::StampCardProperty stampCard;
    User::NoticeProperty notice;
    User::AdvertisementProperty advertisement;
    std::string checksum;
    std::optional<DateTime> updateCheckTime;
  } _session;

  bool _isTakeOverAndRestore = false;

 public:
  static auto& Property() { return Instance()._stored._userProperty; }
  static auto& HiScoreProperty() { return Instance()._stored._hiScoreProperty; }
  static auto& RankingProperty() { return Instance()._stored._rankingProperty; }
  static auto& MelodyPlaySettingProperty() { return Instance()._stored._melodyPlaySettingProperty; }
  static auto& InformationVersionProperty() { return Instance()._stored._informationVersionProperty; }
  static auto& LoginBonusSaveProperty() { return Instance()._stored._loginBounusSaveProperty; }
  static auto& StampMelodyProperty() { return Instance()._stored._stampMelodyProperty; }
  static auto& PackMelodyProperty() { return Instance()._stored._packMelodyProperty; }
  static auto& DownloadMelodyProperty() { return Instance()._stored._downloadMelodyProperty; }
  static auto& FavoriteMelodyProperty() { return Instance()._stored._favoriteMelodyProperty; }
  static auto& PrizeProperty() { return Instance()._stored._prizeProperty; }
  static auto& ReadAccessProperty() { return Instance()._stored._readAccessProperty; }

  // These start afresh at every launch.
  static auto& MelodyPlayOptionProperty() { return Instance()._session.option; }
  static auto& MelodyPlayLatencyProperty() { return Instance()._session.latency; }
  static auto& StampCardProperty() { return Instance()._session.stampCard; }
  static auto& NoticeProperty() { return Instance()._session.notice; }
  static auto& AdvertisementProperty() { return Instance()._session.advertisement; }

  static const std::string& KelmoNumber() { return Property()._kelmoNumber; }
  static void SetKelmoNumber(std::string kelmoNumber) { Property()._kelmoNumber = std::move(kelmoNumber); }

  /// What requests carry to show that they come from the game.
  const std::string& Checksum() const { return _session.checksum; }
  bool IsChecksumIssued() const { return !Checksum().empty(); }
  void SetChecksum(std::string_view checksumKeyword);

  /// Whether, and when, this run has asked for a new version.
  bool IsUpdateCheck() const { return _session.updateCheckTime.has_value(); }
  DateTime UpdateCheckTime() const { return _session.updateCheckTime.value_or(DateTime()); }
  void SetUpdateCheck(DateTime time) { _session.updateCheckTime = time; }

  /// The player chose to replace a damaged save by a take-over, which the title has yet to offer.
  bool IsTakeOverAndRestore() const { return _isTakeOverAndRestore; }
  void SetIsTakeOverAndRestore(bool isOwed) { _isTakeOverAndRestore = isOwed; }

  /// Whether a new login day, which starts at 04:00, has begun since `checkTime`.
  static bool IsLoginTimePassed(DateTime current, DateTime checkTime);

  /// Resets every part in memory.
  void Initialize();
  /// Wipes the player from the device: record, save files, caches and downloads.
  void Discard();
  /// The same, but the main save file and its backup stay, for a caller that is about to save an account over them:
  /// that way the disk is never without a user key.
  void DiscardAllButSaveFile();
  /// Becomes the account in a take-over answer, and saves.
  void TakeOver(const KelmoParameterBase& account);

  friend void Fields(auto& io, UserInformation& record) { Fields(io, record._stored); }
};

}  // namespace KELMO_APP::Contents::User
