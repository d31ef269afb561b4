/*
 * Turns a song id into the path of its archive and answers from the file on disk, taking the
 * expected length from the caller or from the saved cache.
 */
#include "content/song/melody_cpk_checker.h"

#include "content/folders/content_folder.h"
#include "content/folders/download_content_constant.h"
#include "data/save/save_cache_data.h"

namespace KELMO_APP::Environment {

std::filesystem::path MelodyCPKChecker::GetFilePath(const std::string& melodyId) {
  return DownloadContentConstant::GetDownloadContentPath(melodyId);
}

bool MelodyCPKChecker::IsExistCPK(const std::string& melodyId) {
  return std::filesystem::is_regular_file(GetFilePath(melodyId));
}

bool MelodyCPKChecker::IsEnabledCPK(const std::string& melodyId, int fileSize) {
  return HasFileSize(GetFilePath(melodyId), fileSize);
}

// The recorded length is looked up anew for each call, so the answer follows changes to the cache.
bool MelodyCPKChecker::IsEnabledCPK(const std::string& melodyId) {
  return IsEnabledCPK(melodyId, SaveCacheData::SaveCPK().GetFileSize(melodyId));
}

void MelodyCPKChecker::DeleteMelody(const std::string& melodyId) { DeleteFile(GetFilePath(melodyId)); }

}  // namespace KELMO_APP::Environment
