#pragma once

#include "content/download/melody_download_executor_base.h"
#include "select/list/melody_records.h"

namespace KELMO_APP::Scene {

/// What the two song lists' executors share. Each download gives true once the song is stored and recorded; on false
/// the player has been told why, and nothing is recorded.
class SongListDownloadExecutor : public AuditionMelodyDownloadExecutorBase {
 public:
  using AuditionMelodyDownloadExecutorBase::AuditionMelodyDownloadExecutorBase;

 protected:
  /// Makes room for the song and fetches it from the address that the downloader's request action gets.
  Task<bool> Download(MelodyRecord melody, int fileSize, bool isUseCached);
  /// The same, from the address in the answer to `request`. Gives that answer's entry, or nothing.
  template <class Entry, class Request>
  Task<std::optional<Entry>> DownloadFrom(Request request, MelodyRecord melody, int fileSize, bool isUseCached);
};

/// A stamp card's reward song that has arrived on the device.
struct StampReward {
  /// Counts it, makes it the player's, and saves.
  void Store() const;

  std::string melodyId;
  std::string title;
  int card = 0;  ///< For the analytics.
  std::string expiry;
  int fileSize = 0;
  bool isAlreadyOwned = false;
};

namespace MelodySelectV6 {

/// Downloads the songs that song selection offers.
class MelodyDownloadExecutor : public SongListDownloadExecutor {
 public:
  using SongListDownloadExecutor::SongListDownloadExecutor;

  Task<bool> DownloadInitialMelody(MelodyRecord melody);
  /// Claims the free pack that the song belongs to first.
  Task<bool> DownloadCollaboPack(std::shared_ptr<RecommendMelodyAttribute> melody);
  Task<bool> DownloadSubscription(MelodyRecord melody, int fileSize);
};

}  // namespace MelodySelectV6

namespace StampMelodyListV6 {

/// Downloads the reward song of a stamp card.
class MelodyDownloadExecutor : public SongListDownloadExecutor {
 public:
  using SongListDownloadExecutor::SongListDownloadExecutor;

  /// `cardIndex` counts from 1. The card is fetched again afterwards.
  Task<bool> DownloadStampMelody(std::shared_ptr<StampMelodyAttribute> melody, int cardIndex);
};

}  // namespace StampMelodyListV6
}  // namespace KELMO_APP::Scene
