#pragma once

#include <filesystem>

#include "data/cipher/cipher.h"
#include "data/json/json.h"
#include "platform/storage.h"

namespace KELMO_APP::Environment {

/// A record as every local file holds it: compact JSON, enciphered.
template <class Record>
std::vector<std::uint8_t> Seal(const Record& record) {
  return Contents::Cipher::AES256CBC::EncryptSave(Contents::Cipher::AsBytes(Json::Write(record)));
}

/// Reads that back over `record`. Throws, and has then changed nothing, when the bytes are damaged.
template <class Record>
void Unseal(std::span<const std::uint8_t> bytes, Record& record) {
  Json::Overwrite(Contents::Cipher::AsText(Contents::Cipher::AES256CBC::DecryptSave(bytes)), record);
}

/// One of the small files beside the main save: a sealed record, with no version and no backup.
class RecordFile {
 public:
  enum class Outcome { Missing, Loaded, Damaged };

  explicit RecordFile(std::string_view name) : _path(platform::Storage::Current().FilesDirectory() / name) {}

  bool Exists() const { return std::filesystem::exists(_path); }
  /// False when there was none.
  bool Delete() const { return platform::Storage::Current().Remove(_path); }

  void Write(const auto& record) const { platform::Storage::Current().Write(_path, Seal(record)); }

  Outcome ReadInto(auto& record) const {
    if (!Exists()) return Outcome::Missing;
    try {
      Unseal(platform::Storage::Current().Read(_path), record);
      return Outcome::Loaded;
    } catch (const std::runtime_error&) {
      return Outcome::Damaged;
    }
  }

 private:
  std::filesystem::path _path;
};

}  // namespace KELMO_APP::Environment
