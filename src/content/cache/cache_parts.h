#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace KELMO_APP::Scene::KelmoMelodyCore {
class KelmoMelodyAttribute;
}

/// What "Cache.bin" remembers about downloaded archives. An archive is complete when its length is the recorded size.
namespace KELMO_APP::Environment::Cache {

/// A part of the cache file. Changing a part only marks it; whoever changes it saves the file.
class CacheBase {
 public:
  virtual ~CacheBase() = default;

  /// Whether it holds changes that the file lacks.
  bool IsUpdate() const { return _isUpdate; }
  void UpdateCompleted() { _isUpdate = false; }
  /// Rebuilds the indexes after the stored lists have been read.
  virtual void BuildCache() {}

 protected:
  void MarkChanged() { _isUpdate = true; }

 private:
  bool _isUpdate = false;
};

/// A song archive's size, and enough of its song to sort the lists without opening it.
struct MelodyCPKCacheAttribute {
  /// Whether the summary has been filled in.
  bool IsCached() const { return !_pronunciation.empty(); }

  std::string _melodyId;
  int _fileSize = 0;
  int _genre = 0;
  std::uint32_t _generation = 0;
  std::string _pronunciation;
  int _courseLevel = 0;
};

void Fields(auto& io, MelodyCPKCacheAttribute& record) {
  io("_melodyId", record._melodyId);
  io("_fileSize", record._fileSize);
  io("_genre", record._genre);
  io("_generation", record._generation);
  io("_pronunciation", record._pronunciation);
  io("_courseLevel", record._courseLevel);
}

/// One record for each song archive, in the order recorded.
class SaveCPKAttribute : public CacheBase {
 public:
  const std::vector<MelodyCPKCacheAttribute>& MelodyCPKCacheAttributes() const { return _cplAttributes; }
  /// 0 for a song that is not recorded.
  int GetFileSize(const std::string& melodyId) const;
  bool IsCached(const std::string& melodyId) const;

  /// Replaces the song's record by one without a summary. The flag also protects the song from being withdrawn.
  void Add(std::string melodyId, int fileSize, bool isRecordIgnoreMelodyId);
  void Delete(const std::string& melodyId);
  /// Fills in the summary of a song that is recorded.
  void Attach(const Scene::KelmoMelodyCore::KelmoMelodyAttribute& melody);
  /// Drops the records whose archive has gone, and saves the cache file if this part has changed.
  void OrganizeCache();
  void BuildCache() override;

  friend void Fields(auto& io, SaveCPKAttribute& part) { io("_cplAttributes", part._cplAttributes); }

 private:
  const MelodyCPKCacheAttribute* Find(const std::string& melodyId) const;

  std::vector<MelodyCPKCacheAttribute> _cplAttributes;
  std::unordered_map<std::string, std::size_t> _positions;
};

struct ArchiveSize {
  std::string _id;
  int _fileSize = 0;
};

void Fields(auto& io, ArchiveSize& record) {
  io("_id", record._id);
  io("_fileSize", record._fileSize);
}

/// The sizes of one kind of archive, by id.
class ArchiveSizeCache : public CacheBase {
 public:
  void Add(std::string id, int fileSize);
  void Delete(const std::string& id);
  /// 0 for an archive that is not recorded.
  int GetFileSize(const std::string& id) const;

 protected:
  std::vector<ArchiveSize> _sizes;
};

class SavePrizeAttribute : public ArchiveSizeCache {
  friend void Fields(auto& io, SavePrizeAttribute& part) { io("_prizeAttributes", part._sizes); }
};

class SaveEventAttribute : public ArchiveSizeCache {
  friend void Fields(auto& io, SaveEventAttribute& part) { io("_eventAttributes", part._sizes); }
};

}  // namespace KELMO_APP::Environment::Cache
