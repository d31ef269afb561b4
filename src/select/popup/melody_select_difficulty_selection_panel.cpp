/*
 * Adds to the card what the song-select screen needs: starting a song, scores, favourites and the
 * random entry. The first tap on a course chooses it and shows the next button; a second tap
 * starts MelodyPlay through OnClickNext, and `_action` keeps IsBusy true until that task ends. The
 * task stops the excerpt, may offer a reward advert for a boost stamp, downloads the song file if
 * it is absent, and changes the scene. A failed download ends the task early, and the screen takes
 * presses again.
 */
#include "select/popup/melody_select_difficulty_selection_panel.h"

#include <set>

#include "common/ad_stamp/ad_stamp_utility.h"
#include "common/hand_over/melody_play_scene_transition_process_handler.h"
#include "content/song/kelmo_melody_category_extractor.h"
#include "content/song/melody_attribute_cache.h"
#include "content/song/melody_cpk_checker.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "framework/sound/sound_player.h"
#include "network/adverts/admob_reader.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/connection/network_connecter.h"
#include "network/remote_config/firebase_remote_config_handler.h"
#include "select/download/song_download_executors.h"
#include "select/list/melody_list_provider.h"
#include "select/popup/contents_panel.h"
#include "select/scores/score_handler.h"
#include "select/stamps/boost_stamp_window.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

using StampEventType = FirebaseAnalyticsDefine::StampEventType;

bool CanPlay(const KelmoMelodyAttribute& melody) {
  return MelodyAttributeCache::Instance().CanPlay(melody.MelodyId, false);
}

bool IsFreeRecommendation(const KelmoMelodyAttribute& melody) {
  // A plain record fails the cast and gives false; only records of this type can be free.
  const auto* recommended = dynamic_cast<const RecommendMelodyAttribute*>(&melody);
  return recommended && recommended->IsFreeMelody();
}

bool IsPlayable(const KelmoMelodyAttribute& melody) { return CanPlay(melody) || IsFreeRecommendation(melody); }

bool IsBoostDue() {
  return AdmobReader::Instance().IsReadyAdvertisementReward() && AdStampUtility::IsBoostStamp() &&
         AdStampUtility::IsNoselectReward(AdStampUtility::StampType::Boost);
}

void LogBoost(StampEventType type) {
  FirebaseAnalyticsHandler::StampEvent(type, FirebaseRemoteConfigHandler::GetInt(RemoteConfigType::AdRewardBoostFreq));
}

}  // namespace

// The base opens, closes and measures the card through this method, so the random entry takes the
// same path with its own panel.
ContentsPanel& MelodySelectDifficultySelectionPanel::Contents() const {
  return IsRandom() ? *_randomContentsPanel : MelodyDifficultySelectionPanel::Contents();
}

void MelodySelectDifficultySelectionPanel::SetContents() {
  _randomContentsPanel->GetNode().SetActive(IsRandom());
  _difficultySelectionPanel->GetNode().SetActive(!IsRandom());
  if (IsRandom()) return;

  MelodyDifficultySelectionPanel::SetContents();
  const bool isPlayable = IsPlayable(*_melodyAttribute);
  _startMark->SetActive(isPlayable);
  _lockedMark->SetActive(!isPlayable);
  // For a playable song the button waits until a course is chosen. OnClickDifficulty uses this to
  // tell a second tap from a first, as `_difficulty` may still hold a course chosen for an earlier
  // song.
  _nextButton->SetActive(!isPlayable);
  _scoreHandler->ShowScorePanel(*_melodyAttribute);
}

void MelodySelectDifficultySelectionPanel::Close() {
  MelodyDifficultySelectionPanel::Close();
  _scoreHandler->HideScorePanel();
}

void MelodySelectDifficultySelectionPanel::OnClickDifficulty(MelodyDifficulty difficulty) {
  if (IsBusy() || !IsPlayable(*_melodyAttribute)) return;
  // With Hard chosen and the button shown, another tap on Hard starts the song, while a tap on
  // Normal only moves the choice.
  if (difficulty == _difficulty && _nextButton->IsActive()) return OnClickNext();
  SoundPlayer::PlaySelect();
  Choose(difficulty);
}

void MelodySelectDifficultySelectionPanel::OnClickChangeMax() {
  MelodyDifficultySelectionPanel::OnClickChangeMax();
  // The base call has already flipped `_isShowMax`. If Mania was chosen and the toggle turns to
  // Max, the pair is (Max, Mania) and Max becomes the choice; if Hard was chosen, nothing changes.
  const auto [shown, hidden] = _isShowMax ? std::pair(MelodyDifficulty::Max, MelodyDifficulty::Mania)
                                          : std::pair(MelodyDifficulty::Mania, MelodyDifficulty::Max);
  // The choice follows the toggle, but only a tap on a course offers the start.
  if (_difficulty != hidden) return;
  Select(shown);
  _scoreHandler->ShowDifficultyScorePanel(*_melodyAttribute, shown);
}

void MelodySelectDifficultySelectionPanel::PlayAudition(Action onStop, Action onFailed) {
  _soundPlayer->PlayAudition(*_melodyAttribute, std::move(onStop), std::move(onFailed));
}

void MelodySelectDifficultySelectionPanel::StopAudition() { _soundPlayer->AuditionStop(); }

bool MelodySelectDifficultySelectionPanel::IsRandom() const {
  // No record is set before the first song; that counts as not random.
  return _melodyAttribute && IsRandomPick(*_melodyAttribute);
}

void MelodySelectDifficultySelectionPanel::Choose(MelodyDifficulty difficulty) {
  Select(difficulty);
  _nextButton->SetActive(true);
  _scoreHandler->ShowDifficultyScorePanel(*_melodyAttribute, difficulty);
}

void MelodySelectDifficultySelectionPanel::OnClickFavorite() {
  // This refers to the shared record, so the lists see the new state too.
  KelmoMelodyAttribute& melody = *_melodyAttribute;
  auto& favorites = UserInformation::FavoriteMelodyProperty();
  // The limit holds back only additions; a favourite can still be removed when no more can be
  // saved.
  if (!melody.IsFavorite && !favorites.CanSave()) {
    DialogHandler::ShowCloseDialog("お気に入り登録は100曲までです。");
    return;
  }

  melody.IsFavorite = !melody.IsFavorite;
  _difficultySelectionPanel->SetFavorite(melody);
  melody.IsFavorite ? favorites.AddFavorite(melody.MelodyId) : favorites.RemoveFavorite(melody.MelodyId);
  SaveData::Instance().Save(false);
  _updateFavorite(melody);
}

void MelodySelectDifficultySelectionPanel::RandomSelect() {
  std::vector<MelodyRecord> candidates;
  std::set<std::string> seen;
  for (const MelodyRecord& melody : _melodyListProvider->FilterMelodyAttributes()) {
    // Entries that share an id count once, so a song listed twice is no likelier to be picked. The
    // id is recorded only for an eligible entry, so one that is not eligible does not shut out a
    // later one.
    const bool isEligible = CanPlay(*melody) && !KelmoMelodyCategoryExtractor::IsSpecialGenre(melody->Genre);
    if (isEligible && seen.insert(melody->MelodyId).second) candidates.push_back(melody);
  }
  if (candidates.empty()) return;

  ForceClose();
  _scroller->SelectPanel(*candidates.at(Random::Range(0, static_cast<int>(candidates.size()))));
}

void MelodySelectDifficultySelectionPanel::OnClickNext() {
  if (IsBusy()) return;
  if (IsPlayable(*_melodyAttribute)) {
    // From here IsBusy holds, which turns away further presses on the courses, the next button and
    // the excerpt.
    _action = Start(MelodyPlay(_melodyAttribute, _difficulty));
  } else if (NetworkConnecter::CanNetworkConnect()) {
    SoundPlayer::PlayOK();
  } else {
    NetworkConnecter::ShowOfflineDialog(OfflineMessageLibrary::CouldNotGetDeliveryMelodyInformation);
  }
}

// The list can still be moved while this runs, so the song and the course are taken along.
Task<> MelodySelectDifficultySelectionPanel::MelodyPlay(MelodyRecord melody, MelodyDifficulty difficulty) {
  co_await EndAudition();
  // Cleared and saved before the offer, so a boost from an earlier play cannot carry over when
  // none is offered or it is declined.
  SaveStampRecord::Property()._isBoostStamp = false;
  SaveStampRecord::Instance().Save();
  if (IsBoostDue()) co_await OfferBoost(difficulty);

  if (!MelodyCPKChecker::IsExistCPK(melody->MelodyId)) {
    if (!co_await Download(melody)) co_return;
  }
  co_await MelodyPlaySceneTo(melody, difficulty);
}

Task<> MelodySelectDifficultySelectionPanel::OfferBoost(MelodyDifficulty difficulty) {
  SoundPlayer::PlayOK();
  _boostStampWindow->Show(difficulty);
  LogBoost(StampEventType::ShowRewardBoost);

  const Observable<bool> yes = _boostStampWindow->BoostStampOnSubject().Select([] { return true; });
  const Observable<bool> no = _boostStampWindow->BoostStampOffSubject().Select([] { return false; });
  if (co_await yes.Merge(no).First()) co_await WaitAdCompleteAsync();
  _boostStampWindow->OnClickCloseButton(false);
}

Task<> MelodySelectDifficultySelectionPanel::WaitAdCompleteAsync() {
  LogBoost(StampEventType::ClickRewardBoost);
  AdmobReader& adverts = AdmobReader::Instance();
  adverts.ShowReward(Owned([this] { _soundPlayer->Pause(true); }), Owned([this] { _soundPlayer->Pause(false); }));
  co_await WaitUntil([&] { return adverts.IsRewardClose(); });

  StampCardRecordProperty& record = SaveStampRecord::Property();
  record._isAdUnreadBoost = false;
  // An advert can close without a reward; then the boost stays off and the count goes up. Both
  // outcomes are saved.
  if (adverts.IsRewardGet()) {
    record._isBoostStamp = true;
    LogBoost(StampEventType::CompleteRewardBoost);
  } else {
    ++record._noSelectNumberBoost;
  }
  SaveStampRecord::Instance().Save();
}

// The checks run from the special cases to the general one, and only the first match is tried:
// offline, initial song, free recommendation, then subscription. A false result keeps MelodyPlay
// from changing the scene.
Task<bool> MelodySelectDifficultySelectionPanel::Download(MelodyRecord melody) {
  MelodyDownloadExecutor& executor = *_melodyDownloadExecutor;
  if (!NetworkConnecter::CanNetworkConnect()) {
    executor.ShowDownloadErrorDialog();
    co_return false;
  }
  if (SaveCacheData::InitialMelodyCache().IsInitialMelodyId(melody->MelodyId)) {
    co_return co_await executor.DownloadInitialMelody(melody);
  }
  if (IsFreeRecommendation(*melody)) {
    // The static cast is valid because IsFreeRecommendation has just found the record to be of
    // this type.
    co_return co_await executor.DownloadCollaboPack(std::static_pointer_cast<RecommendMelodyAttribute>(melody));
  }

  // A song that was evicted after the list was built has a plain record, without a size.
  int fileSize = ListedFileSize(*melody);
  // A listed size of 0 is looked up by id instead, and a negative answer becomes 0.
  if (fileSize == 0) fileSize = std::max(0, MelodyAttributeHandler::GetFileSize(melody->MelodyId));
  co_return co_await executor.DownloadSubscription(melody, fileSize);
}

Task<> MelodySelectDifficultySelectionPanel::MelodyPlaySceneTo(MelodyRecord melody, MelodyDifficulty difficulty) {
  UserInformation::Property().RecordPlayMelody(melody->MelodyId, melody->Genre, difficulty);
  // The start sound begins before the scene's data is loaded, so a load that yields no record has
  // to cancel it below.
  _soundPlayer->PlayGameStart(melody->MelodyId, true);

  Common::MelodySelect::MelodyPlaySceneTransitionProcessHandler handler(melody->MelodyId);
  const auto loaded = co_await handler.MelodyPlaySceneTransitionProcessAsync();
  if (!loaded.record) co_return _soundPlayer->CancelGameStart();
  const int options = UserInformation::MelodyPlayOptionProperty().Options;
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodyPlay,
                                                        {loaded.loader, difficulty, loaded.record, options});
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
