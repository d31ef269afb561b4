/*
 * Keeps two lists that are searched from front to back: the songs downloaded to the device and the
 * player's favourites. The changing methods of the first report whether anything changed. The
 * second instead raises a flag that stays up until `FavoriteUpdated`, and meanwhile the server's
 * list is refused.
 */
#include "data/user/melody_lists.h"

#include <algorithm>
#include <utility>

#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Contents::User {

bool DownloadMelodyProperty::SetDownloadRecord(const std::string& melodyId, bool isRightsInfo) {
  return Record(melodyId, isRightsInfo, Now());
}

std::string DownloadMelodyProperty::Now() { return AbsoluteTimer::GetCurrentTime().Format("yyyy/MM/dd HH:mm:ss"); }

bool DownloadMelodyProperty::Record(const std::string& melodyId, bool isRightsInfo, const std::string& date) {
  const auto found = std::ranges::find(_records, melodyId, &DownloadRecord::_melodyId);
  // A known song keeps its first date; the result tells whether its flag was different before.
  if (found != _records.end()) return std::exchange(found->_isRightsInfo, isRightsInfo) != isRightsInfo;
  _records.push_back({melodyId, date, isRightsInfo});
  return true;
}

// The id is taken by value because erasing moves records about while it is still being compared,
// which would upset a reference to the id of a record in this list.
bool DownloadMelodyProperty::RemoveDownloadRecord(std::string melodyId) {
  return std::erase_if(_records, [&](const DownloadRecord& record) { return record._melodyId == melodyId; }) > 0;
}

std::vector<DownloadMelodyProperty::DownloadRecord> DownloadMelodyProperty::GetRightsInfoMelodies() const {
  std::vector<DownloadRecord> records;
  std::ranges::copy_if(_records, std::back_inserter(records), &DownloadRecord::_isRightsInfo);
  return records;
}

std::vector<std::string> DownloadMelodyProperty::GetAllMelodyIds() const {
  std::vector<std::string> ids;
  std::ranges::transform(_records, std::back_inserter(ids), &DownloadRecord::_melodyId);
  return ids;
}

bool FavoriteMelodyProperty::IsFavorite(const std::string& id) const {
  return std::ranges::find(_favorites, id) != _favorites.end();
}

void FavoriteMelodyProperty::AddFavorite(const std::string& id) {
  if (IsFavorite(id)) return;
  _favorites.push_back(id);
  _isUpdate = true;
}

void FavoriteMelodyProperty::RemoveFavorite(const std::string& id) {
  if (std::erase(_favorites, id) > 0) _isUpdate = true;
}

bool FavoriteMelodyProperty::Reset(const std::vector<std::string>& favorites) {
  // Order is ignored: a server list of B, A leaves a local A, B as it is.
  if (_isUpdate || std::ranges::is_permutation(favorites, _favorites)) return false;
  _favorites = favorites;
  return true;
}

}  // namespace KELMO_APP::Contents::User
