/*
 * Writes and reads the player record with its version trailer, and looks after its backup. `Save`
 * seals `UserInformation` and appends the version; `TryLoad` undoes both and remembers the
 * version, from which `CountUpVersion` then upgrades the record. File work that the game can do
 * without goes through `Succeeds`, which turns a runtime error into false.
 */
#include "data/save/save_data.h"

#include <algorithm>
#include <charconv>

#include "data/save/record_file.h"
#include "data/save/save_version_migrator.h"
#include "data/user/user_information.h"
#include "platform/clock.h"

namespace KELMO_APP::Environment {
namespace {

namespace fs = std::filesystem;
using platform::Storage;

constexpr std::string_view BackupPrefix = "_backup_";
constexpr std::size_t VersionNumberLength = 4;
constexpr int BackupAttempts = 4;

struct SaveFile {
  Bytes body;
  std::uint32_t version = 0;
};

// Takes the version off the end, last byte first, because that one is the most significant.
// Version 7 is stored as 7, 0, 0, 0; the loop pops 0, 0, 0, 7 and arrives at 7. A file with
// nothing before the trailer throws.
SaveFile ReadSaveFile(const fs::path& path) {
  SaveFile file{Storage::Current().Read(path)};
  if (file.body.size() <= VersionNumberLength) throw std::runtime_error("セーブデータ内容が不正です");
  for (std::size_t i = 0; i < VersionNumberLength; ++i) {
    file.version = file.version << 8 | file.body.back();
    file.body.pop_back();
  }
  return file;
}

/// Every backup, and any draft of one that a crash left behind.
std::vector<fs::path> ListBackupFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(Storage::Current().FilesDirectory())) {
    if (entry.path().filename().string().starts_with(BackupPrefix)) files.push_back(entry.path());
  }
  return files;
}

/// Runs file work that the game can do without, and tells whether it went through.
bool Succeeds(const auto& work) {
  try {
    work();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void ReplaceBackup() {
  const Storage& storage = Storage::Current();
  const std::int64_t now = platform::Clock::Current().UtcNow().ToUnixSeconds();
  const fs::path backup = storage.FilesDirectory() / fmt::format("{}{}.bin", BackupPrefix, now);
  storage.Write(backup, storage.Read(SaveData::SaveFilePath()));
  for (const fs::path& file : ListBackupFiles()) {
    // Reached only once the new copy is written. The new file carries the prefix too, so it has to
    // be spared here.
    if (file != backup) storage.Remove(file);
  }
}

}  // namespace

void SaveData::Save(bool isCreateBackup) {
  Bytes bytes = Seal(UserInformation::Instance());
  for (std::size_t i = 0; i < VersionNumberLength; ++i) bytes.push_back((NowSaveVersion >> (8 * i)) & 0xFF);
  Storage::Current().Write(SaveFilePath(), bytes);
  // The state below changes only after the write went through; a throw leaves the version and the
  // damage flag as they were.
  ++_writeCount;
  _version = NowSaveVersion;
  _isFileDamaged = false;
  if (isCreateBackup) Backup();
}

void SaveData::Backup() {
  if (_isFileDamaged || !fs::exists(SaveFilePath())) return;
  for (int attempt = 0; attempt < BackupAttempts; ++attempt) {
    if (Succeeds(ReplaceBackup)) return;
  }
}

bool SaveData::DeleteBackup() {
  bool deleted = false;
  // An error ends the loop early, but `deleted` still tells of files removed before it.
  Succeeds([&] {
    for (const fs::path& file : ListBackupFiles()) deleted |= Storage::Current().Remove(file);
  });
  return deleted;
}

void SaveData::Delete() {
  Storage::Current().Remove(SaveFilePath());
  DeleteBackup();
}

fs::path SaveData::SaveFilePath() { return Storage::Current().FilesDirectory() / "SaveData.bin"; }

std::optional<fs::path> SaveData::GetSaveBackupFilePath() {
  std::vector<fs::path> backups = ListBackupFiles();
  std::erase_if(backups, [](const fs::path& file) { return file.extension() != ".bin"; });
  if (backups.empty()) return std::nullopt;
  // A name without a readable time gives an empty optional, which sorts below every time, so such
  // a backup is chosen only when no other has one.
  return std::ranges::max(backups, {}, BackupTime);
}

// "_backup_1700000000.bin" gives 1700000000. The check against `end` rejects names with anything
// after the digits, such as "_backup_17x.bin".
std::optional<std::int64_t> SaveData::BackupTime(const fs::path& backup) {
  const std::string digits = backup.stem().string().substr(BackupPrefix.size());
  const char* end = digits.data() + digits.size();
  std::int64_t seconds = 0;
  const auto result = std::from_chars(digits.data(), end, seconds);
  return result.ec == std::errc() && result.ptr == end ? std::optional(seconds) : std::nullopt;
}

// Searches the text instead of parsing it, so it relies on the compact JSON having no space after
// the colon. The key runs to the next quote; without one there is no result. A key stored as empty
// comes back as an empty string, not as nothing.
std::optional<std::string> SaveData::SalvageUserKey(const fs::path& file) {
  constexpr std::string_view Opening = R"("_userKey":")";
  std::string text;
  if (!Succeeds([&] { text = AsText(AES256CBC::DecryptSave(ReadSaveFile(file).body)); })) return std::nullopt;

  const std::size_t opening = text.find(Opening);
  if (opening == std::string::npos) return std::nullopt;
  const std::size_t start = opening + Opening.size();
  const std::size_t end = text.find('"', start);
  return end == std::string::npos ? std::nullopt : std::optional(text.substr(start, end - start));
}

bool SaveData::TryLoad(const fs::path& file) {
  return Succeeds([&] {
    const auto [body, version] = ReadSaveFile(file);
    if (version > NowSaveVersion) throw std::runtime_error("セーブデータ内容が不正です");
    Unseal(body, UserInformation::Instance());
    // Set last, so a failed attempt leaves the version as it was, like the record.
    _version = version;
  });
}

// Takes one step for each version: a file of version 4 runs steps 5, 6 and 7 and is then saved as
// 7. A current file is not rewritten.
void SaveData::CountUpVersion() {
  if (_version == NowSaveVersion) return;
  while (_version < NowSaveVersion) SaveVersionMigrator::VersionUp(++_version);
  Save(false);
}

void SaveData::CopyBack(const fs::path& backup) {
  const Storage& storage = Storage::Current();
  // If the copy fails the flag stays set, which keeps `Backup` from replacing the good backup with
  // the damaged file.
  _isFileDamaged = !Succeeds([&] { storage.Write(SaveFilePath(), storage.Read(backup)); });
}

}  // namespace KELMO_APP::Environment
