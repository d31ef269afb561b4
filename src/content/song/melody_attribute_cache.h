#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/song/kelmo_melody_attribute.h"
#include "framework/utility/singleton.h"

namespace KELMO_APP::Environment {

/// The table from which the song lists are built: every recorded archive and every initial song. A song enters as a
/// summary, and its archive is opened only when a screen needs more. A song that cannot be read is deleted, with the
/// player's ownership of it.
class MelodyAttributeCache : public SingletonObject<MelodyAttributeCache> {
 public:
  /// Empties the table.
  void Initialize();

  /// In the order in which the songs entered. The records are shared with the table.
  std::vector<std::shared_ptr<KelmoMelodyAttribute>> GetMelodyAttributes() const { return _melodies; }
  bool HasMelody(const std::string& melodyId) const { return _melodyById.contains(melodyId); }
  /// Throws for a song that is not in the table.
  std::shared_ptr<KelmoMelodyAttribute> GetMelodyAttribute(const std::string& melodyId) const;
  bool IsCached(const std::string& melodyId) const;

  bool IsNotDownloadInitialMelodyId(const std::string& melodyId) const;
  /// False only for an event's own song outside its event.
  bool CanPlay(const std::string& melodyId, bool isEvent) const;

  /// Brings the content cache and the table up to date with the song folder, under a progress message when any
  /// archive has to be read.
  Task<> LoadUncachedAsync();
  /// Reads a song that has just been downloaded into both. Gives false when it was unreadable, and so deleted.
  Task<bool> LoadUncachedAsync(std::string melodyId);
  /// Fills a song of the table with its archive's display data. Stopping the task deletes nothing.
  Task<> ToCacheMemoryAsync(std::string melodyId);

  /// Forgets a song and deletes its archive. The cache file is left for the caller to save.
  void RemoveMelody(std::string melodyId);

 private:
  Task<> ReadAll(std::vector<std::string> melodyIds);
  /// Nothing for a song that turned out unreadable.
  Task<std::optional<KelmoMelodyAttribute>> ReadOrDelete(std::string melodyId);
  void AddSummaries();
  void AddIfAbsent(KelmoMelodyAttribute melody);
  void ForceDeleteMelody(const std::string& melodyId);

  std::vector<std::shared_ptr<KelmoMelodyAttribute>> _melodies;
  std::unordered_map<std::string, std::shared_ptr<KelmoMelodyAttribute>> _melodyById;
};

}  // namespace KELMO_APP::Environment
