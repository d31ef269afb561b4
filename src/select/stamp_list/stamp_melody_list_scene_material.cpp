/*
 * Runs the stamp reward scene from loading to leaving. Materialize refreshes the stamp card,
 * requests the reward songs and shows them; if the card no longer allows a download or the request
 * fails, it goes back to song selection instead. While the list is up, the player's sort is
 * switched to the stamp sort, because categories are looked up under the current one, and Cleanup
 * puts the old sort back.
 */
#include "select/stamp_list/stamp_melody_list_scene_material.h"

#include "common/song_data/server_song_data.h"
#include "content/song/kelmo_possessions_cpk_loader.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "framework/sound/sound_player.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "network/connection/network_connecter.h"
#include "select/list/melody_filter.h"

namespace KELMO_APP::Scene::StampMelodyListV6 {
namespace {

void ReturnUnseen() { RootManager::Instance().SceneTransitionWhileMaterializing(SceneCategory::MelodySelectV6); }

bool IsPackMelody(const std::string& melodyId) {
  const auto& owned = UserInformation::PackMelodyProperty();
  const auto loan = owned.GetEventMelody(melodyId);
  // A song on loan counts only if the loan comes from a subscription; other event loans can still
  // be taken as a reward.
  return owned.IsPackMelodyId(melodyId) || (loan && loan->_isSubscription);
}

}  // namespace

Task<> StampMelodyListV6SceneMaterial::Materialize() {
  co_await DressCharacter();
  if (!co_await RefreshStampCard()) co_return ReturnUnseen();
  SetStampButtons();

  SoundPlayer::PlayMenuBGM();
  BuildFoundationScene();
  _openOrder = GetParameter(OpenOrder::Download);
  // The stored index counts from 0 and the card from 1, so index 0 is card 1. This and the open
  // order must be set before the songs are extracted, which reads both.
  _cardIndex = UserInformation::StampCardProperty().GetStampCardIndex() + 1;
  const auto answer = co_await NetworkConnecter::Instance().Send(StampMelodyListRequest());
  if (!answer) co_return ReturnUnseen();

  MelodyList melodies = EnableMelodiesExtraction(answer->Entry());
  co_await Common::ServerSongData::CheckFavoriteUpdateAsync();
  co_await Common::ServerSongData::SetupExpansionDataAsync();
  // Has to precede ShowList, which hands the songs over to the rows.
  Common::ServerSongData::SetExpansionData(melodies);
  ShowList(std::move(melodies));
  co_await _background->Initialize();
}

Task<> StampMelodyListV6SceneMaterial::Cleanup() {
  KelmoCoreCommonConstant::DeleteAuditionFile();
  _scroller->ClosePopup();
  SoundPlayer::StopMenuBGM();
  // Rows that are refilled from here on would look their categories up under the wrong sort.
  _scroller->SetActive(false);
  // Empty if Materialize left before the sort was switched; there is nothing to put back then.
  if (_sortKind) UserInformation::Property()._sortKey = *_sortKind;
  co_return;
}

Task<bool> StampMelodyListV6SceneMaterial::RefreshStampCard() {
  // True means that the scene may go on. False comes only after the player has closed the dialog,
  // and Materialize then leaves.
  if (!UserInformation::StampCardProperty().IsUpdateStampCardInformation()) co_return true;
  co_await StampCardWindow::RefreshIfNeeded();
  if (UserInformation::StampCardProperty().CanDownload()) co_return true;
  co_await DialogHandler::ShowOKErrorDialog("スタンプカードが更新されました。\n\n選曲画面に戻ります。").DisplayWait();
  co_return false;
}

void StampMelodyListV6SceneMaterial::SetStampButtons() {
  const auto& card = UserInformation::StampCardProperty();
  // Without a stamp id both stay hidden; otherwise an open card shows the button and a closed one
  // the finished face.
  _stampButton->SetActive(!card.StampId.empty() && !card.IsClose());
  _finishedFace->SetActive(!card.StampId.empty() && card.IsClose());
}

MelodyList StampMelodyListV6SceneMaterial::EnableMelodiesExtraction(const StampMelodyListEntry& entry) {
  const std::vector<std::string> won = KelmoPossessionsCPKLoader::GetStampPossessionMelodyIds();
  // Just looking, or having completed the bonus, lists the packs of every card; otherwise only
  // those of the current round are kept.
  const bool listsAll =
      _openOrder == OpenOrder::AuditionOnly || UserInformation::StampCardProperty().IsCompletedBonus();
  MelodyList melodies;
  for (const StampMelodyMusicPack& pack : entry.music_pack) {
    if (!listsAll && pack.sindex != RoundIndex(_cardIndex)) continue;
    const bool isAcquired = std::ranges::count(won, pack.id) > 0 || IsPackMelody(pack.id);
    melodies.emplace_back(std::make_shared<StampMelodyAttribute>(pack, isAcquired))->ToDefaultBGM();
  }
  // Must run once per visit: a second run would save the stamp sort as the one to restore. It also
  // has to come before the list is built, since the slots are grouped under the current sort.
  _sortKind = std::exchange(UserInformation::Property()._sortKey, SortKind::Stamp);
  MelodySorter::Sort(melodies, SortKind::Stamp);
  return melodies;
}

void StampMelodyListV6SceneMaterial::ShowList(MelodyList melodies) {
  _scroller->SetUp(melodies);
  // An empty list is hidden, because looking up its centre category would throw.
  _scroller->SetActive(!melodies.empty());
  _scroller->Popup().Initialize(_cardIndex, _openOrder);

  if (melodies.empty()) {
    _speech->SetText("いまは えらべる曲が\nないみたい…");
  } else if (_openOrder == OpenOrder::AuditionOnly) {
    _speech->SetText("スタンプをあつめると\nもらえる曲だよ！");
  } else {
    _speech->SetText("ほしい曲を\n１曲えらんでね！");
  }
}

void StampMelodyListV6SceneMaterial::OnClickReturn() {
  // While the pop-up is busy, as during a download, the back button does nothing and makes no
  // sound.
  if (_scroller->Popup().IsBusy()) return;
  SoundPlayer::PlayCancel();
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
}

void StampMelodyListV6SceneMaterial::OnClickStamp() {
  SoundPlayer::PlayOK();
  // The sound is played in either case, but the window opens only if the connection check passes.
  if (StampCardWindow::RequireConnection()) _stampCardWindow->Open(false);
}

}  // namespace KELMO_APP::Scene::StampMelodyListV6
