#pragma once

#include <filesystem>

#include "framework/utility/singleton.h"

namespace KELMO_APP::Environment {

/// "SaveData.bin", which holds the player record, and its one backup. The file is the enciphered JSON of
/// `UserInformation`, followed by its version as four little-endian bytes.
class SaveData : public SingletonObject<SaveData> {
 public:
  static constexpr std::uint32_t NowSaveVersion = 7;

  /// Writes the record, and refreshes the backup if asked. A failed write is thrown and leaves the old file whole.
  void Save(bool isCreateBackup = false);
  /// How many times the record was written since the game started.
  int WriteCount() const { return _writeCount; }

  /// The load at start-up: the record, then the side files but for "Cache.bin", then the upgrade of an older file. If
  /// the file is damaged the player is led through its recovery. Without a file it does nothing.
  Task<> LoadAsync();

  /// Copies the file to a new backup and only then removes the older ones. Never fails; the old backup stays instead.
  void Backup();
  /// True when there was one. Never fails.
  bool DeleteBackup();
  /// Removes the file and its backup.
  void Delete();

  static std::filesystem::path SaveFilePath();
  /// The newest backup.
  static std::optional<std::filesystem::path> GetSaveBackupFilePath();
  /// When a backup was made, in Unix seconds, if its name tells.
  static std::optional<std::int64_t> BackupTime(const std::filesystem::path& backup);
  /// The user key in a file that still deciphers, however broken its JSON.
  static std::optional<std::string> SalvageUserKey(const std::filesystem::path& file);

 private:
  bool TryLoad(const std::filesystem::path& file);
  void CountUpVersion();

  Task<bool> BackupAsync();
  void CopyBack(const std::filesystem::path& backup);
  Task<> AnalyzeAsync();

  std::uint32_t _version = 0;
  bool _isFileDamaged = false;  // Then it must not become the backup.
  int _writeCount = 0;
};

}  // namespace KELMO_APP::Environment
