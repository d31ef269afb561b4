/*
 * Keeps the loaded prizes in _prizes and brings the map in line with the archives on the device.
 * LoadPrizesAsync goes through the archive types; for each, LoadType takes the ids that are not in
 * the map, and TryLoad checks the file size, binds the archive and reads the icon. A prize that
 * fails is deleted along with its file and its saved record.
 */
#include "content/prize/prize_cache.h"

#include "content/archive/scan_progress.h"
#include "content/folders/content_folder.h"
#include "content/folders/download_content_constant.h"
#include "content/prize/kelmo_possessions_prize_loader.h"
#include "content/prize/prize_loaders.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"

namespace KELMO_APP::Environment {
namespace {

std::unique_ptr<KelmoPrizeCPKLoadableBase> MakeLoader(PrizeType type, const std::string& id) {
  switch (type) {
    case PrizeType::Costume:
      return std::make_unique<KelmoCostumeLoader>(id);
    case PrizeType::Skin:
      return std::make_unique<KelmoSkinLoader>(id);
    case PrizeType::Sound:
      return std::make_unique<KelmoSoundLoader>(id);
    case PrizeType::Theme:
      return std::make_unique<KelmoThemeLoader>(id);
    default:
      throw std::invalid_argument("this type of prize has no archive");
  }
}

}  // namespace

bool PrizeCache::IsInitialTone(std::string_view id) { return std::ranges::count(InitialToneHash, id) > 0; }

Task<> PrizeCache::LoadPrizesAsync() {
  // Comes before the scan: a leftover that no transfer holds any more would be listed as a prize
  // named "__download__".
  KelmoPrizeConstant::DeleteDownloadFile();
  if (!LoadIfNeeded()) co_return;
  ScanProgress::Show(0, 1);
  for (const PrizeType type : KelmoPrizeConstant::ArchiveTypes) co_await LoadType(type);
  ScanProgress::Close();
}

bool PrizeCache::LoadIfNeeded() const {
  return std::ranges::any_of(KelmoPrizeConstant::ArchiveTypes,
                             [this](PrizeType type) { return !UnloadedIds(type).empty(); });
}

bool PrizeCache::IsEnabledPrize(PrizeType type, const std::string& id) const {
  if (type == PrizeType::Sound && IsInitialTone(id)) return true;
  return HasFileSize(DownloadContentConstant::GetDownloadNormalPrizePath(type, id),
                     SaveCacheData::SavePrize().GetFileSize(id));
}

std::shared_ptr<Texture> PrizeCache::GetPrizeIcon(const std::string& id) const {
  return _prizes.contains(id) ? _prizes.at(id).icon : nullptr;
}

void PrizeCache::DeletePrize(PrizeType type, const std::string& id) {
  DeleteFile(DownloadContentConstant::GetDownloadNormalPrizePath(type, id));
  SaveCacheData::SavePrize().Delete(id);
  _prizes.erase(id);
}

int PrizeCache::GetSortNo(const std::string& id) const { return _prizes.contains(id) ? _prizes.at(id).sortNo : 0; }

void PrizeCache::SetSortNo(const std::string& id, int sortNo) {
  // A prize that is not loaded is ignored, not added, since an entry in the map means loaded.
  if (_prizes.contains(id)) _prizes.at(id).sortNo = sortNo;
}

std::vector<std::string> PrizeCache::UnloadedIds(PrizeType type) const {
  std::vector<std::string> ids = KelmoPossessionsPrizeLoader::GetAllPossessionPrizeIds(type);
  std::erase_if(ids, [this](const std::string& id) { return _prizes.contains(id); });
  return ids;
}

Task<> PrizeCache::LoadType(PrizeType type) {
  // A fixed list, so deleting a prize in the loop does not disturb it. With five ids, loading the
  // one at i = 2 shows 3 of 5.
  const std::vector<std::string> ids = UnloadedIds(type);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (co_await TryLoad(type, ids[i])) {
      ScanProgress::Show(i + 1, ids.size());
    } else {
      DeletePrize(type, ids[i]);
    }
  }
  // One save after the loop covers the deletions of the whole type.
  if (SaveCacheData::SavePrize().IsUpdate()) {
    SaveData::Instance().Save(false);
    SaveCacheData::Instance().Save();
  }
}

Task<bool> PrizeCache::TryLoad(PrizeType type, std::string id) {
  if (!IsEnabledPrize(type, id)) co_return false;
  try {
    const auto loader = MakeLoader(type, id);
    co_await loader->BindRequestAsync();
    auto icon = co_await loader->LoadImagesForNeedMenuAsync();
    // The entry is made only after the icon has been read, so a failure leaves none. A drum sound
    // gets one with a null icon and still counts as loaded.
    _prizes[id].icon = std::move(icon);
    co_return true;
  } catch (const Cancelled&) {
    // Cancelling must not come back as false, for LoadType would then delete an archive that may
    // be intact.
    throw;
  } catch (const std::exception&) {
    co_return false;
  }
}

}  // namespace KELMO_APP::Environment
