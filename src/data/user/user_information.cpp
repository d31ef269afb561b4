/*
 * Resets, wipes and replaces the player record in memory and on disk, and works out when a new
 * login day has begun. The wipes build on one another: `Discard` deletes the main save and then
 * does the wider wipe, which clears side files, downloads and caches and resets the memory.
 * `TakeOver` starts from that wider wipe, then fills in the new account and saves it.
 */
#include "data/user/user_information.h"

#include "content/folders/download_content_constant.h"
#include "content/prize/prize_cache.h"
#include "content/song/melody_attribute_cache.h"
#include "data/cipher/cipher.h"
#include "data/event/user_event_information.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/save/side_files.h"
#include "platform/storage.h"

namespace KELMO_APP::Contents::User {

void UserInformation::SetChecksum(std::string_view checksumKeyword) {
  _session.checksum = SHA256::Decrypt(checksumKeyword);
}

bool UserInformation::IsLoginTimePassed(DateTime current, DateTime checkTime) {
  constexpr int FirstHour = 4;
  const auto days = (current.Date() - checkTime.Date()) / std::chrono::days(1);
  if (days > 1) return true;
  // After a check at 03:00, 04:00 on the same day passes. After one at 05:00, nothing passes until
  // 04:00 the next day. A check dated later than today does not pass.
  const bool wasEarlier = days == 1 || (days == 0 && checkTime.Hour() < FirstHour);
  return wasEarlier && current.Hour() >= FirstHour;
}

void UserInformation::Initialize() {
  // The audio output that is running stays; forgetting which it is would file a new calibration under the other.
  const bool isSonicSyncRunning = _stored._melodyPlaySettingProperty._isMelodyPlaySonicSync;
  // `_isTakeOverAndRestore` lies outside both structs and so survives the reset.
  _stored = {};
  _session = {};
  _stored._melodyPlaySettingProperty._isMelodyPlaySonicSync = isSonicSyncRunning;
}

void UserInformation::Discard() {
  SaveData::Instance().Delete();
  DiscardAllButSaveFile();
}

void UserInformation::DiscardAllButSaveFile() {
  SaveCacheData::Instance().Delete();
  SaveStampRecord::Instance().Delete();
  SaveEventData::Instance().Delete();
  for (const auto& folder : {DownloadContentConstant::DownloadContentPath(), DownloadContentConstant::PrizePath(),
                             DownloadContentConstant::EventPath()}) {
    if (platform::Storage::Current().Remove(folder)) std::filesystem::create_directory(folder);
  }

  Initialize();
  UserEventInformation::Instance().Initialize();
  SaveCacheData::Instance().Initialize();
  MelodyAttributeCache::Instance().Initialize();
  PrizeCache::Instance().Clear();
  EventPrizeCacheData::Instance().AllDelete();
}

void UserInformation::TakeOver(const KelmoParameterBase& account) {
  DiscardAllButSaveFile();
  // The account goes in after the wipe, whose `Initialize` would clear both the checksum and the
  // user key.
  _session.checksum = account.checksum;
  Property().TakeOver(account.x_kelmo_user_key);
  SaveData::Instance().Save(false);
  SaveData::Instance().DeleteBackup();  // It holds the account that was here before.
}

}  // namespace KELMO_APP::Contents::User
