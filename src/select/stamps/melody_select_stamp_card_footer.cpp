/*
 * Gives the footer's buttons their actions and carries out the restore of lost reward songs. A
 * restore asks the server for its list, keeps the songs that the player's data lacks in
 * `_lostSongs` and registers each with the downloader in the same order. The downloader then calls
 * back: a request is made for the front entry, and a success stores that entry and drops it. Once
 * the downloader reports completion, song selection is loaded afresh.
 */
#include "select/stamps/melody_select_stamp_card_footer.h"

#include "content/song/melody_cpk_checker.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "network/connection/network_connecter.h"
#include "select/download/song_download_executors.h"
#include "select/stamps/open_order.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

void MelodySelectStampCardFooter::SetElementActions(Action onClose) {
  FooterInputUserInterfaceBase::SetElementActions(std::move(onClose));
  Item(RestoreElement).OnClick.push_back([this] { RestoreStampMelodies(); });
  Item(AuditionElement).OnClick.push_back([] {
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::StampMelodyListV6,
                                                          {StampMelodyListV6::OpenOrder::AuditionOnly});
    SoundPlayer::PlayOK();
  });
  Item(AboutStampElement).OnClick.push_back([this] {
    SoundPlayer::PlayOK();
    _stampCardWindow->ShowAboutStamp();
  });

  _downloader = Instantiate(MelodyDownloaderTemplate, _stampCardWindow->GetCanvas(), "RestoreDownloader");
  // The string argument is ignored. The song in hand is taken to be the front of `_lostSongs`, so
  // that list and the order of registration must stay in step.
  _downloader->OnDownloadRequest = [this](const std::string&) { StampDownloadRequest(_lostSongs.at(0).pack); };
  _downloader->OnDownloadSuccess = [this] {
    // Storing must come before erasing, as it reads the entry by reference. With songs A, B and C,
    // a success for A leaves B at the front for the next request.
    SaveStamp(_lostSongs.at(0));
    _lostSongs.erase(_lostSongs.begin());
  };
  _downloader->OnDownloadCompleted = [] {
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
  };
}

void MelodySelectStampCardFooter::RestoreStampMelodies() {
  SoundPlayer::PlayOK();
  DialogHandler::ShowYesNoDialog(
      "スタンプ特典楽曲の獲得情報を確認し\n不足分がある場合再ダウンロードします\nデータ更新を行いますか？",
      Owned([this] { Start(ReplacedStampDownload()); }), {}, DialogHandler::DefaultFontSize,
      SubMessage{
          "※獲得済みスタンプ特典楽曲の使用期間が終了している場合\n再ダウンロードはできません。予めご了承ください", 60,
          40});
}

Task<> MelodySelectStampCardFooter::ReplacedStampDownload() {
  const auto answer = co_await NetworkConnecter::Instance().Send(ReplacedStampMelodyListRequest());
  if (!answer) co_return;
  co_await NextFrame();

  // Entries left by an earlier restore would otherwise stand in front of the new ones and be
  // requested in their place.
  _lostSongs.clear();
  for (const ReplacedStampMelodyMusicPack& pack : answer->Entry().music_pack) {
    // A count of 0 skips every pack, whatever the list holds.
    if (answer->Entry().count == 0 || UserInformation::StampMelodyProperty().IsStampMelodyId(pack.id)) continue;
    // Whether the song's file exists is noted before the download starts, because SaveStamp needs
    // the earlier state.
    _lostSongs.push_back({pack, MelodyCPKChecker::IsExistCPK(pack.id)});
    _downloader->Register(pack.id, pack.file_size);
  }
  if (_lostSongs.empty()) {
    DialogHandler::ShowOKDialog("楽曲情報がありませんでした。");
  } else {
    _downloader->DownloadTo(false);
  }
}

void MelodySelectStampCardFooter::StampDownloadRequest(const ReplacedStampMelodyMusicPack& pack) {
  const auto onAnswer = Owned([this](const StampMelodyDownloadResponse* answer) {
    if (!answer) return;
    if (answer->IsRequestSuccess()) return _downloader->DownloadOrder(answer->Entry().url, 0);
    _downloader->ForceDisconnect();
    // The dialog waits for the next update and uses a copy of the answer, which does not depend on
    // the pointer after this callback.
    EveryUpdate().Take(1).Subscribe(*this, [refusal = *answer] { refusal.ShowDownloadErrorDialog(); });
  });
  StampMelodyDownloadRequest request(pack.id, std::to_string(pack.sid), pack.snumber);
  NetworkConnecter::Instance().RequestOrder(std::move(request), onAnswer);
}

void MelodySelectStampCardFooter::SaveStamp(const LostSong& song) {
  const ReplacedStampMelodyMusicPack& pack = song.pack;
  StampReward{pack.id, pack.name, pack.sid, pack.expire_date, pack.file_size, song.isAlreadyOwned}.Store();
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
