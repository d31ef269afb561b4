/*
 * Carries out the operations of the data screen: deleting songs, clearing cached song information,
 * downloading songs again, and resetting or restoring scores. A button handler opens a question,
 * and a yes runs the work: directly for the local changes, and as a routine started on the scene
 * for those that use the network. The local changes end in a dialog that tells the result, while
 * the network routines can also end without showing one themselves.
 */
#include "hub/data_handling/data_handling_scene_material.h"

#include "common/song_data/pending_scores.h"
#include "common/song_data/server_song_data.h"
#include "common/song_data/subscription_melodies_cached.h"
#include "content/download/subscription_address_supplier.h"
#include "content/song/kelmo_core_common_constant.h"
#include "content/song/kelmo_possessions_cpk_loader.h"
#include "content/song/melody_cpk_checker.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "network/api/melody/melody_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Scene::DataHandling {
namespace {

const std::string ScoreResetMessage = "<size=60>全楽曲のスコア</size>がリセットされます。";

void Confirm(std::string message, std::string note, Action onYes) {
  DialogHandler::ShowYesNoDialog(std::move(message), std::move(onYes), {}, DialogHandler::DefaultFontSize,
                                 SubMessage{std::move(note), 50, 80});
}

void DeleteAllMelodies() {
  for (const std::string& id : UserInformation::DownloadMelodyProperty().GetAllMelodyIds()) {
    MelodyDownloadExecutorBase::DeleteMelody(id);
  }
  // The timing adjustment song gets its own removal: the file first, then its record in the saved
  // cache, which is written at once.
  const std::string calibration = KelmoCoreCommonConstant::TimingAdjustmentMelodyId;
  if (MelodyCPKChecker::IsExistCPK(calibration)) {
    MelodyCPKChecker::DeleteMelody(calibration);
    SaveCacheData::SaveCPK().Delete(calibration);
    SaveCacheData::Instance().Save();
  }
  DialogHandler::ShowOKDialog("全ての楽曲を削除しました。", SoundPlayer::PlayMenuBGM);
}

void ClearMelodyData() {
  SaveCacheData::Instance().MelodyCacheClear();
  SaveCacheData::Instance().Save();
  DialogHandler::ShowOKDialog("楽曲情報を更新しました。");
}

void ResetScores() {
  UserInformation::HiScoreProperty().AllScoreReset();
  SaveData::Instance().Save();
  DialogHandler::ShowOKDialog("全楽曲のスコアをリセットしました。");
}

/// The buttons change places, so that a double tap cannot answer both questions.
void ScoreResetFinalConfirmation() {
  // `ResetScores` belongs to the button element, so reversing the list moves the handler along
  // with its button.
  auto buttons = DialogHandler::CreateYesNoDialogElements(ResetScores);
  std::ranges::reverse(buttons);
  const StandardDialogParameter question(ScoreResetMessage + "\n本当によろしいですか？", std::move(buttons),
                                         DialogHandler::DefaultFontSize, 0);
  NoticeDialogDriver::Instance().Show(DialogCategory::Standard, question);
}

Task<> ScoreRestorationAsync() {
  NetworkConnecter& connecter = NetworkConnecter::Instance();
  // Sends waiting scores first and judges success by what is still pending afterwards. If anything
  // is left, the routine stops before asking for the high scores, because the server's records
  // could lack those scores.
  if (Common::PendingScores::Any()) {
    Common::PendingScores::QueueAll();
    co_await connecter.Connecting();
  }
  if (Common::PendingScores::Any()) {
    DialogHandler::ShowOKDialog(NetworkConstant::NetworkErrorMessage);
    co_return;
  }

  const auto answer = co_await connecter.Send(GetHighScoreRequest());
  // Without an answer the stored scores stay as they are, and no dialog is shown from here.
  if (!answer) co_return;
  if (answer->IsOldScore()) {
    DialogHandler::ShowOKDialog("ハイスコアの復元に失敗しました\n時間を置いて再度お試しください");
    co_return;
  }
  UserInformation::HiScoreProperty().TakeOverScoreRestoration(answer->Entry().records, false);
  SaveData::Instance().Save();
  DialogHandler::ShowOKDialog("スコア復元が完了しました。");
}

}  // namespace

Task<> MelodyDownloadExecutor::UpdateMelodiesAsync() {
  co_await InitialMelodyCache::DownloadInitialMelody(OfflineStatus::Permission);
  co_await Common::ServerSongData::SetupExpansionDataAsync(false);
  // A failed catalogue request skips the cache update alone; the routine goes on to the checks
  // below.
  if (const auto catalogue = co_await NetworkConnecter::Instance().Send(MelodyListDownloadRequest(false))) {
    MelodySelectV6::SubscriptionMelodiesCached::UpdateCache(catalogue->Entry());
  }
  if (NetworkConnecter::CanOfflineProcess()) co_return;
  // With nothing registered there is no download whose end could show the dialog, so it is shown
  // here.
  if (!DownloadMelodyRegisterIfNeeded()) co_return _completedDialog->Show();

  // The songs are registered by now, and both callbacks have to be in place before `DownloadTo`
  // starts the work that uses them.
  _melodyDownloader->OnDownloadRequest = SubscriptionAddressSupplier{_melodyDownloader};
  _melodyDownloader->OnDownloadCompleted = Owned([this] { _completedDialog->Show(); });
  _melodyDownloader->DownloadTo(true);
}

bool MelodyDownloadExecutor::DownloadMelodyRegisterIfNeeded() {
  // Walks the stored catalogue and uses the device's list as a filter, so a song that the
  // catalogue does not list is left out. With a and b on the device and b and c in the catalogue,
  // just b is registered.
  const auto onDevice = KelmoPossessionsCPKLoader::GetSubscriptionPossessionMelodyIds(true);
  bool any = false;
  for (const auto& song : SaveCacheData::Instance().SubscriptionMelodies().MusicPacks()) {
    if (std::ranges::count(onDevice, song.id) == 0) continue;
    _melodyDownloader->Register(song.id, song.file_size);
    any = true;
  }
  return any;
}

Task<> DataHandlingSceneMaterial::Materialize() {
  SoundPlayer::PlayMenuBGM();
  co_await _backgroundHandler->Initialize();
}

Task<> DataHandlingSceneMaterial::Cleanup() {
  SoundPlayer::StopMenuBGM();
  co_return;
}

void DataHandlingSceneMaterial::OnClickReturn() {
  SoundPlayer::PlayCancel();
  // Hands the scroll position back, or 0 when the scene was opened without one.
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::GameOptionV6, {GetParameter(0.f)});
}

void DataHandlingSceneMaterial::MelodyDelete() {
  Confirm("楽曲データを削除します", "※プレイ履歴やハイスコアは削除されません", DeleteAllMelodies);
}

void DataHandlingSceneMaterial::MelodyDataClear() {
  Confirm("楽曲情報を更新します", "※表示されない楽曲がある場合などに実行してください", ClearMelodyData);
}

void DataHandlingSceneMaterial::MelodyUpdate() {
  Confirm("楽曲データを更新します", "※更新にお時間がかかる場合があります",
          Owned([this] { Start(_melodyDownloadExecutor->UpdateMelodiesAsync()); }));
}

void DataHandlingSceneMaterial::ScoreReset() {
  // A yes here only opens the second question; nothing is reset until that one is answered with
  // yes too.
  DialogHandler::ShowYesNoDialog(ScoreResetMessage + "\nよろしいですか？", ScoreResetFinalConfirmation);
}

void DataHandlingSceneMaterial::ScoreRestoration() {
  Confirm("サーバに保存されたハイスコアを復元します", "※ハイスコアの復元にはお時間がかかる場合があります",
          Owned([this] { Start(ScoreRestorationAsync()); }));
}

}  // namespace KELMO_APP::Scene::DataHandling
