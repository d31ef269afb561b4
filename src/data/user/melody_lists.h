#pragma once

#include <string>
#include <vector>

#include "data/json/fields.h"

namespace KELMO_APP::Contents::User {

/// When each song on the device was downloaded, and whether it carries rights information: only so many of those may
/// be kept.
class DownloadMelodyProperty {
 public:
  struct DownloadRecord {
    std::string _melodyId;
    std::string _date;  ///< "yyyy/MM/dd HH:mm:ss", which sorts in time order.
    bool _isRightsInfo = false;
    JSON_FIELDS(DownloadRecord, _melodyId, _date, _isRightsInfo)
  };

  /// Records a song as downloaded now, or just corrects the flag of its record. True when anything changed.
  bool SetDownloadRecord(const std::string& melodyId, bool isRightsInfo);
  /// The same for each of a list of pointers to `KelmoMelodyAttribute`, all recorded as downloaded at one moment.
  bool SetAllDownloadRecord(const auto& melodyAttributes) {
    const std::string now = Now();
    bool changed = false;
    for (const auto& song : melodyAttributes) changed |= Record(song->MelodyId, song->IsRightsInfo, now);
    return changed;
  }
  /// True when the song had a record.
  bool RemoveDownloadRecord(std::string melodyId);

  int GetRightInfoCount() const { return static_cast<int>(GetRightsInfoMelodies().size()); }
  std::vector<DownloadRecord> GetRightsInfoMelodies() const;
  std::vector<std::string> GetAllMelodyIds() const;

  JSON_FIELDS(DownloadMelodyProperty, _records)

 private:
  /// The app clock's time in the form of `_date`.
  static std::string Now();
  bool Record(const std::string& melodyId, bool isRightsInfo, const std::string& date);

  std::vector<DownloadRecord> _records;
};

/// The player's favourite songs, oldest first.
class FavoriteMelodyProperty {
 public:
  static constexpr std::size_t MaxFavoriteCount = 100;

  std::vector<std::string> Favorites() const { return _favorites; }
  bool IsFavorite(const std::string& id) const;
  /// Whether there is room for another. `AddFavorite` leaves that check to its caller.
  bool CanSave() const { return _favorites.size() < MaxFavoriteCount; }
  void AddFavorite(const std::string& id);
  void RemoveFavorite(const std::string& id);

  /// Whether the list has changes that the server has not heard of.
  bool IsUpdate() const { return _isUpdate; }
  void FavoriteUpdated() { _isUpdate = false; }
  /// Takes the server's list, unless it holds the same songs or ours is the newer. True when it did.
  bool Reset(const std::vector<std::string>& favorites);

  JSON_FIELDS(FavoriteMelodyProperty, _favorites, _isUpdate)

 private:
  std::vector<std::string> _favorites;
  bool _isUpdate = false;
};

}  // namespace KELMO_APP::Contents::User
