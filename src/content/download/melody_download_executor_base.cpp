/*
 * Makes room for new songs, deletes songs and fetches excerpts to listen to. The check before a
 * download picks a victim by last use and passes it to the same deletion that screens can call
 * directly. An excerpt takes two steps, a request for its address and then a transfer, and both
 * report through one callback.
 */
#include "content/download/melody_download_executor_base.h"

#include "content/download/download_executor.h"
#include "content/song/kelmo_core_common_constant.h"
#include "content/song/melody_attribute_cache.h"
#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/sound/sound_player.h"
#include "framework/time/absolute_timer.h"
#include "network/api/melody/melody_requests.h"
#include "network/connection/network_connecter.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Environment {
namespace {

/// When the song was last played or, if it never was, downloaded.
DateTime LastUse(const DownloadMelodyProperty::DownloadRecord& record) {
  const auto& scores = UserInformation::HiScoreProperty();
  if (scores.IsPlayed(record._melodyId)) return scores.GetLastPlayDateTime(record._melodyId);
  // Only the digits are kept for the converter, so "2021/03/04" would become "20210304".
  std::string digits = record._date;
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  return StringAndDateConverter::Convert(digits);
}

}  // namespace

void MelodyDownloadExecutorBase::DownloadCheck(const KelmoMelodyAttribute* melody) {
  if (melody && !melody->IsRightsInfo) return;
  const auto records = UserInformation::DownloadMelodyProperty().GetRightsInfoMelodies();
  // Reaching the limit is enough to delete, because the new song still has to fit. One song goes
  // per call.
  if (records.size() < KelmoCoreCommonConstant::MaxDownloadCount) return;

  std::string oldestId;
  // The search starts a day ahead, so that a song used just now still qualifies. On equal times
  // the later record wins.
  DateTime oldest = AbsoluteTimer::GetCurrentTime() + std::chrono::days(1);
  for (const auto& record : records) {
    if (const DateTime lastUse = LastUse(record); lastUse <= oldest) {
      oldest = lastUse;
      oldestId = record._melodyId;
    }
  }
  DeleteMelody(oldestId);
}

void MelodyDownloadExecutorBase::DeleteMelody(std::string melodyId) {
  // The song's preview may be what is playing.
  SoundPlayer::StopMenuBGM();
  UserInformation::StampMelodyProperty().DiscardIfNeeded(melodyId);
  if (auto& owned = UserInformation::PackMelodyProperty(); owned.IsPackMelodyId(melodyId)) owned.Discard(melodyId);
  if (auto& table = MelodyAttributeCache::Instance(); table.HasMelody(melodyId)) table.RemoveMelody(melodyId);
  SaveCacheData::Instance().Save();
}

void AuditionMelodyDownloadExecutorBase::DownloadAudition(const KelmoMelodyAttribute& melody,
                                                          std::function<void(bool)> onCompleted) {
  Start(AuditionMelodyDownloadAsync(melody.MelodyId, std::move(onCompleted)));
}

void AuditionMelodyDownloadExecutorBase::ShowDownloadErrorDialog() {
  DialogHandler::ShowOKErrorDialog(NetworkConstant::NetworkErrorMessage);
}

Task<> AuditionMelodyDownloadExecutorBase::AuditionMelodyDownloadAsync(std::string melodyId,
                                                                       std::function<void(bool)> onCompleted) {
  const bool isReady = co_await FetchAudition(std::move(melodyId));
  // The flag is turned round here: the callback gets true when the excerpt could not be fetched.
  if (onCompleted) onCompleted(!isReady);
}

Task<bool> AuditionMelodyDownloadExecutorBase::FetchAudition(std::string melodyId) {
  std::optional<std::string> url;
  bool isOffline = false;
  // The callbacks write to this coroutine's locals by reference, so they are tied to `scope`,
  // which is declared after those locals and so destroyed before them.
  const Object scope;
  NetworkConnecter::Instance().RequestOrder(AuditionMelodyDownloadRequest(melodyId),
                                            scope.Owned([&](const AuditionMelodyDownloadResponse* answer) {
                                              if (answer) url = answer->Entry().url;
                                            }),
                                            scope.Owned([&] { isOffline = true; }));
  co_await NetworkConnecter::Instance().Connecting();
  if (!url) {
    if (!isOffline) ShowDownloadErrorDialog();
    co_return false;
  }

  CPKDownloadExecutor executor;
  // Every excerpt is stored under the same name, so a new one replaces the last. Size 0 turns the
  // size check off, as no size is known here.
  executor.RequestOrder(*url, KelmoCoreCommonConstant::AuditionMelodyFileName, 0);
  co_return co_await executor.ExecuteAsync();
}

}  // namespace KELMO_APP::Environment
