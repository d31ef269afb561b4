/*
 * Lists the archives of a folder and guards its temporary file with a claim. Claims are kept by
 * path outside the ContentFolder objects, so two objects for one folder see the same transfer.
 * Listing and clean-up both ask IsReceiving before they decide about the temporary file.
 */
#include "content/folders/content_folder.h"

#include "content/folders/download_content_constant.h"
#include "platform/storage.h"

namespace KELMO_APP::Environment {
namespace {

namespace fs = std::filesystem;

struct Claims {
  // Weak, so that only the holders keep a claim alive: when the last copy goes, the entry expires
  // and the folder is free again.
  std::map<fs::path, std::weak_ptr<const void>> byFolder;
};

}  // namespace

std::vector<std::string> ContentFolder::ArchiveNames() const {
  std::vector<std::string> names;
  if (!Exists()) return names;
  for (const fs::directory_entry& entry : fs::directory_iterator(_path)) {
    if (entry.is_regular_file() && entry.path().extension() == DownloadContentConstant::CPKFileExtension) {
      names.push_back(entry.path().stem());
    }
  }
  // The temporary file also ends in ".cpk", so the loop has picked it up as "__download__".
  if (IsReceiving()) std::erase(names, DownloadContentConstant::TemporaryName);
  std::ranges::sort(names);
  return names;
}

fs::path ContentFolder::TemporaryFile() const {
  return _path / fmt::format("{}{}", DownloadContentConstant::TemporaryName, DownloadContentConstant::CPKFileExtension);
}

bool ContentFolder::IsReceiving() const { return !App::Get<Claims>().byFolder[_path].expired(); }

ContentFolder::Claim ContentFolder::TryClaim() const {
  if (IsReceiving()) return nullptr;
  Claim claim = std::make_shared<Unit>();
  App::Get<Claims>().byFolder[_path] = claim;
  return claim;
}

void ContentFolder::DeleteTemporaryFile() const {
  if (!IsReceiving()) DeleteFile(TemporaryFile());
}

bool HasFileSize(const fs::path& file, std::int64_t size) {
  std::error_code error;
  const auto length = fs::file_size(file, error);
  // cmp_equal compares by value across signedness, so a negative size matches no file.
  return !error && std::cmp_equal(length, size);
}

void DeleteFile(const fs::path& file) {
  if (fs::is_regular_file(file)) platform::Storage::Current().Remove(file);
}

}  // namespace KELMO_APP::Environment
