#pragma once

#include <functional>

#include "content/download/melody_downloader.h"
#include "content/song/kelmo_melody_attribute.h"

namespace KELMO_APP::Environment {

/// The base of the classes that know, for one screen, how to ask for a song and what to record when it has come.
class MelodyDownloadExecutorBase : public Component {
 public:
  explicit MelodyDownloadExecutorBase(MelodyDownloader& downloader) : _melodyDownloader(downloader) {}

  /// Makes room for a rights-managed song by deleting, when the device is full of them, the one unused for longest.
  /// Null counts as such a song.
  static void DownloadCheck(const KelmoMelodyAttribute* melody = nullptr);
  /// Deletes a song and the player's ownership of it, and saves the cache file.
  static void DeleteMelody(std::string melodyId);

 protected:
  Ref<MelodyDownloader> _melodyDownloader;
};

/// The same for a screen that also plays excerpts of songs that are not on the device.
class AuditionMelodyDownloadExecutorBase : public MelodyDownloadExecutorBase {
 public:
  using MelodyDownloadExecutorBase::MelodyDownloadExecutorBase;

  /// Fetches the song's audition archive, and then calls `onCompleted` once: with true when there is nothing to play.
  void DownloadAudition(const KelmoMelodyAttribute& melody, std::function<void(bool isReset)> onCompleted);
  static void ShowDownloadErrorDialog();

 private:
  Task<> AuditionMelodyDownloadAsync(std::string melodyId, std::function<void(bool)> onCompleted);
  Task<bool> FetchAudition(std::string melodyId);
};

}  // namespace KELMO_APP::Environment
