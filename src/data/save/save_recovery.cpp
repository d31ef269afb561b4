// The half of `SaveData` that runs at start-up and may have to talk to the player.

#include "data/save/save_data.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "platform/clock.h"

namespace KELMO_APP::Environment {
namespace {

using enum FirebaseAnalyticsEvent;

std::string GetErrorMessage(const std::string& message) { return "セーブデータがこわれています。\n" + message; }

// Leaves the time out when the file name holds none or it cannot be converted to local time.
std::string BackupNotice(const std::filesystem::path& backup) {
  const auto seconds = SaveData::BackupTime(backup);
  const auto time = seconds ? platform::Clock::Current().ToLocal(*seconds) : std::nullopt;
  if (!time) return "バックアップから起動します。";
  return fmt::format("\n[{}]\n\nのバックアップから起動します。", time->Format("yyyy/MM/d HH:mm:ss"));
}

/// Starts from an empty record that holds only the salvaged key, if there is one.
void StartOver(const std::string& userKey, bool isTakeOver) {
  UserInformation& record = UserInformation::Instance();
  // Comes before the early return, so that a take-over is marked with or without a key.
  if (isTakeOver) record.SetIsTakeOverAndRestore(true);
  if (userKey.empty()) return record.Discard();

  record.DiscardAllButSaveFile();
  UserProperty& user = UserInformation::Property();
  user._userKey = userKey;
  user._isKelmoBanRestoration = isTakeOver;
  user._isScoreMergerd = true;  // There are no old scores left to convert.
  // Overwrites the damaged file and thereby clears the damage flag, without which `Backup` would
  // refuse to run.
  SaveData::Instance().Save(true);
}

/// Offers a take-over, or else what `label` says.
Task<> ShowDialogAsync(std::string message, std::string label, std::string userKey) {
  // The click handler keeps its own copies of the key and the choice, as it holds no reference
  // into this coroutine.
  const auto button = [&](std::string text, SoundEffect sound, bool isTakeOver) {
    return StandardButtonElementParameter{.label = std::move(text),
                                          .soundEffect = sound,
                                          .onClick = [userKey, isTakeOver] { StartOver(userKey, isTakeOver); },
                                          .size = Vec2{340, 149}};
  };
  const StandardDialogParameter dialog(
      GetErrorMessage("引き継ぎデータから復元するか、\n" + message),
      {button("引き継ぎデータ\nから復元", SoundEffect::OK, true), button(label, SoundEffect::Cancel, false)});
  co_await ErrorDialogDriver::Instance().Show(DialogCategory::Standard, dialog).DisplayWait();
}

}  // namespace

Task<> SaveData::LoadAsync() {
  if (!std::filesystem::exists(SaveFilePath())) co_return;
  _isFileDamaged = !TryLoad(SaveFilePath());
  // The backup is tried only when the main file failed. If that fails too, the player chooses how
  // to start over, and the side files, the upgrade and the new backup are all skipped.
  if (_isFileDamaged && !co_await BackupAsync()) {
    co_await AnalyzeAsync();
    co_return;
  }

  SaveStampRecord::Instance().Load();
  SaveEventData::Instance().Load();
  SaveCollaboAdRecord::Instance().Load();
  // Needs the record in memory, since the steps edit it. It precedes `Backup` so that the backup
  // receives the upgraded file.
  CountUpVersion();
  Backup();
}

Task<bool> SaveData::BackupAsync() {
  FirebaseAnalyticsHandler::LogEvent(SaveDataDestructionEventNoSaveData);
  const auto backup = GetSaveBackupFilePath();
  if (!backup) co_return false;

  // Shown before the backup is read, so a player whose backup is damaged as well sees this notice
  // and then the recovery dialog.
  co_await DialogHandler::ShowOKErrorDialog(GetErrorMessage(BackupNotice(*backup))).DisplayWait();
  if (!TryLoad(*backup)) co_return false;
  // Copied only after the backup has proved readable. The record is already in memory, so the
  // start goes on even if the copy fails.
  CopyBack(*backup);
  FirebaseAnalyticsHandler::LogEvent(SaveDataDestructionEventSalvageBackup);
  co_return true;
}

Task<> SaveData::AnalyzeAsync() {
  auto userKey = SalvageUserKey(SaveFilePath());
  // The backup is searched only when the damaged file yields no key at all.
  if (const auto backup = GetSaveBackupFilePath(); !userKey && backup) userKey = SalvageUserKey(*backup);

  // An empty key is treated like a missing one: there is nothing to restore from, so the second
  // button offers a new user instead.
  if (userKey.value_or("").empty()) {
    FirebaseAnalyticsHandler::LogEvent(SaveDataDestructionEventSalvageFailed);
    co_await ShowDialogAsync("新規ユーザー作成をしてください。", "新規ユーザー作成", "");
  } else {
    FirebaseAnalyticsHandler::LogEvent(SaveDataDestructionEventSalvageKelmoBan);
    co_await ShowDialogAsync("一部のデータをケルモ番から復元します。", "ケルモ番から復元", *userKey);
  }
}

}  // namespace KELMO_APP::Environment
