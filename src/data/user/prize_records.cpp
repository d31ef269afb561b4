/*
 * Keeps the stored prize lists free of repeats and judges whether a coming login bonus is worth
 * showing. The lists are plain vectors in order of arrival, so the adding methods search for an id
 * before they append it.
 */
#include "data/user/prize_records.h"

#include <algorithm>

namespace KELMO_APP::Contents::User {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) { return std::ranges::count(ids, id) > 0; }

}  // namespace

void PrizeProperty::AddCostumeId(const std::string& id) {
  if (!Contains(_costumeIds, id)) _costumeIds.push_back(id);
}

void PrizeProperty::DeleteCostumeId(const std::vector<std::string>& ids) {
  std::vector<std::string> kept;
  // Rebuilding the list also drops repeats already in it: taking b out of a, b, a leaves a single
  // a.
  for (std::string& id : _costumeIds) {
    if (!Contains(ids, id) && !Contains(kept, id)) kept.push_back(std::move(id));
  }
  _costumeIds = std::move(kept);
}

bool PrizeProperty::IsDownloadFailed(const std::string& id) const { return Contains(_downloadFailedIds, id); }

void PrizeProperty::AddDownloadFailedId(const std::string& id) {
  if (!IsDownloadFailed(id)) _downloadFailedIds.push_back(id);
}

void ReadAccessProperty::Add(const std::vector<Network::API::Notice::PrizeData>& prizes) {
  for (const auto& prize : prizes) {
    if (std::ranges::count(_prizes, prize.pid, &GetPrizeElement::_id) > 0) continue;
    _prizes.push_back({prize.pid, prize.ptype, prize.prize_title});
  }
}

// Looks at the front entry alone; one without a picture, with `have_flag` 1 and `type` 0, counts
// as nothing to show.
bool LoginBonusSaveProperty::IsNextBonus() const {
  if (_loginBonusEntry.planned_bonus.empty()) return false;
  const auto& next = _loginBonusEntry.planned_bonus.front();
  return !next.image_url.empty() || next.have_flag != 1 || next.type != 0;
}

}  // namespace KELMO_APP::Contents::User
