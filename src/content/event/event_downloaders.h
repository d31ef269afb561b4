#pragma once

#include <string>

#include "content/download/download_overlay.h"

namespace KELMO_APP::Scene::KelmoEventCore {

/// Makes the song of an event's stage ready to play, behind an overlay. It shows no dialog of its own.
class EventMelodyDownloader : public Component {
 public:
  explicit EventMelodyDownloader(DownloadOverlay& overlay) : _overlay(overlay) {}

  void Initialize(std::string eventId, std::string endDate);
  /// Fetches the song if it is missing or damaged, lends it to the player until the event ends, and puts it in the
  /// `MelodyAttributeCache`.
  Task<> DownloadTo(std::string melodyId, int fileSize);

  bool IsError() const { return _isError; }
  /// The failure was that the event is over.
  bool IsPeriod() const { return _isPeriod; }

 private:
  Task<bool> Prepare(std::string melodyId, int fileSize);
  Task<bool> Fetch(std::string melodyId, int fileSize);

  Ref<DownloadOverlay> _overlay;
  std::string _eventId;
  std::string _endDate;
  bool _isError = false;
  bool _isPeriod = false;
};

/// A downloader with its overlay, which covers the parent: `Instantiate(EventMelodyDownloaderTemplate, canvas)`.
EventMelodyDownloader& EventMelodyDownloaderTemplate(Node& node);

/// Keeps an event's archive of pictures up to date, and loads the backgrounds and fronts into `EventTextureCache`.
class EventTextureDownloader : public Component {
 public:
  /// `lastUpdateTime` is the `updateTime` that the player last saw, or -1. An archive that cannot be read throws.
  Task<> DownloadToAsync(std::string id, std::int64_t updateTime, std::int64_t lastUpdateTime);
  bool IsError() const { return _isError; }

 private:
  Task<bool> DownloadTextureAsync(std::string id);
  static Task<> LoadTexturesAsync(std::string id);

  bool _isError = false;
};

}  // namespace KELMO_APP::Scene::KelmoEventCore
