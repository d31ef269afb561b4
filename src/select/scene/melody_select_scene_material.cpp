/*
 * Runs the song selection scene from loading to leaving. Materialize prepares events, songs and
 * stamps in turn, and OnStart then opens a chain of notices in which closing one leads to the
 * next. Both the filter panel and the quick filters go through FilterOrderAsync, which stops the
 * background reading of song details, rebuilds the list and starts the reading again. That reading
 * fills in the list's entries through CacheMelodyAsync. The filter, the sort key and the flags for
 * notices already passed are kept in the user property, outside the scene.
 */
#include "select/scene/melody_select_scene_material.h"

#include "common/ad_stamp/ad_stamp_utility.h"
#include "common/dialogs/get_prize_dialog.h"
#include "content/song/melody_attribute_cache.h"
#include "content/song/melody_cpk_checker.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"
#include "framework/utility/instantiator.h"
#include "network/adverts/admob_reader.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/core/request.h"
#include "network/remote_config/firebase_remote_config_handler.h"
#include "select/scene/entry_checks.h"
#include "select/stamps/expired_melody_list_dialog.h"
#include "select/stamps/melody_select_stamp_card_footer.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

bool IsProcessCompleted(const KelmoMelodyAttribute& melody) {
  // A song without a CPK file has nothing to read and would never become cached, so it counts as
  // done as well.
  return MelodyAttributeCache::Instance().IsCached(melody.MelodyId) || !MelodyCPKChecker::IsExistCPK(melody.MelodyId);
}

/// Gives a song's second entry its details, leaving it in its own tab.
void CopyAttribute(KelmoMelodyAttribute& entry, const KelmoMelodyAttribute& cached) {
  const GenreCategory genre = entry.Genre;
  entry.CopyDisplayData(cached);
  entry.CopyDefaultBGMSetting(cached);
  entry.Genre = genre;
}

/// The prizes that the player has yet to be told of.
std::vector<GetPrizeParameter::GetPrizeElementParameter> GetPrizeElements() {
  // The prizes are copied out, so the dialog does not depend on the stored list, which is deleted
  // when it closes.
  std::vector<GetPrizeParameter::GetPrizeElementParameter> prizes;
  for (const GetPrizeElement& prize : UserInformation::ReadAccessProperty().GetPrizes()) {
    prizes.push_back({prize._type, prize._title});
  }
  return prizes;
}

}  // namespace

Task<> MelodySelectV6SceneMaterial::Materialize() {
  // On a new login day the scene is left before anything is built, and none of the steps below
  // run.
  if (co_await LoginChecker::Login(true)) {
    co_return RootManager::Instance().SceneTransitionWhileMaterializing(SceneCategory::Announcement);
  }
  co_await InitialMelodyCache::DownloadInitialMelody(OfflineStatus::Permission);
  co_await DressCharacter();
  BuildFoundationScene();
  co_await _eventChecker->CheckEvent();
  co_await SetupList();
  co_await SetupStampAsync();
  SaveStampRecord::Property().CheckDateUpdate();
  co_await _background->Initialize();
  if (SaveCacheData::InitialMelodyCache().IsUpdate()) SaveCacheData::Instance().Save();
  // The buttons are wired after the list is ready, so a tap cannot start a filter change while the
  // songs are still being set up.
  WireFilterButtons();
  co_await ScoreUpdateHandler::ScoreUpdateAsync();
  co_await _sceneTransitionHandler->SetUnreadIconAsync();
}

Task<> MelodySelectV6SceneMaterial::Cleanup() {
  _soundPlayer->ForceStop();
  SoundPlayer::StopMenuBGM();
  _asyncProcessor.Abort();
  // During error handling the list may be incomplete, so its centre song is not recorded.
  if (!RootManager::Instance().IsProcessErrorHandling()) RecordCenterMelody();
  UserInformation::Property().RecordMelodyNormalize();
  co_return;
}

Task<> MelodySelectV6SceneMaterial::SetupList() {
  UserInformation::Property().SetFilterAttribute();
  co_await _melodyListProvider->InitializeAsync();
  // Handing back the stored filter counts as no change, so nothing is saved, but the sort key, the
  // button lights and the filtered list are still set. The scroller needs that list on the next
  // line.
  Filter(UserInformation::Property()._filterAttribute);
  _scroller->SetUp(_melodyListProvider->FilterMelodyAttributes(), InitialOpenOrder::Course);
  ShowList();
}

Task<> MelodySelectV6SceneMaterial::SetupStampAsync() {
  // In this state the stamp card is hidden, and neither its window nor a request is made.
  if (AbsoluteTimer::IsEnd()) {
    _stampCardHandler->GetNode().SetActive(false);
    co_return;
  }
  StampCardWindow& window = StampCardWindow::Create(*_canvas, MelodySelectStampCardFooter::Build);
  _stampCardHandler->SetStampCard(window);
  // The bonus window and the handler share the one card window, which both receive before the
  // request starts.
  _startBonusWindow->SetStampCardWindow(window);
  co_await _stampCardHandler->ConnectOrderIEnumerator();
}

void MelodySelectV6SceneMaterial::WireFilterButtons() {
  using Flag = bool FilterAttribute::*;
  const auto taps = [](const Button& button, Flag flag) { return button.OnClick().Select([flag] { return flag; }); };
  // The taps are merged before they are throttled, so the two buttons share one limit. After a tap
  // on one at 0.0 seconds, a tap on the other at 0.3 is dropped and one at 0.6 counts.
  taps(*_new, &FilterAttribute::_isNewFilter)
      .Merge(taps(*_favorite, &FilterAttribute::_isFavoriteFilter))
      .ThrottleFirst(LimitTime)
      .Subscribe(*this, [this](Flag flag) { OnClickQuickFilter(flag); });
  _filter->AddListener([this] { OnClickFilterButton(); });
}

void MelodySelectV6SceneMaterial::OnCreate() {
  if (!UserInformation::ReadAccessProperty().HasPrize()) return;
  // The prizes stay listed until the dialog closes.
  const auto onClose = [](bool) { UserInformation::ReadAccessProperty().Delete(); };
  NoticeDialogDriver::Instance().Show(DialogCategory::GetPrize, GetPrizeParameter(GetPrizeElements(), onClose));
}

void MelodySelectV6SceneMaterial::OnStart() {
  FirebaseAnalyticsHandler::ShowMusicSelectionViewEvent();
  _asyncProcessor.Run(_melodyListProvider->FilterMelodyAttributes());
  ComponentExtension::OnNextFrameSubscribe(*this, [] { BackKeyObserver::Instance().Sort(); });

  // The exchange reads the flag and sets it in one step. The first arrival finds false and shows
  // the announcement; later ones find true and go straight to the next notice.
  if (std::exchange(UserInformation::Property()._isNewApplicationDialog, true)) return ShowExpiredMelodyDialog();
  const Dialog::NewApplicationParameter announcement(Owned([this] { ShowExpiredMelodyDialog(); }));
  NoticeDialogDriver::Instance().Show(announcement, Dialog::NewApplicationDialog::Build);
}

void MelodySelectV6SceneMaterial::ShowExpiredMelodyDialog() {
  // The flag is false until the first pass, which sets it, saves and ends the chain with neither
  // the expired songs nor the bonus. Later passes find it true and go on.
  if (!std::exchange(UserInformation::Property()._isFirstMelodySelectScene, true))
    return SaveData::Instance().Save(false);
  // Without expired songs the bonus comes at once; otherwise it waits for the list to be closed.
  if (!_melodyListProvider->HasExpiredMelody()) return ShowStartBonusWindow();
  const Dialog::ExpiredMelodyListParameter expired(_melodyListProvider->ExpiredMelodyTitles(),
                                                   Owned([this] { ShowStartBonusWindow(); }));
  NoticeDialogDriver::Instance().Show(expired, Dialog::ExpiredMelodyListDialog::Build);
}

void MelodySelectV6SceneMaterial::ShowStartBonusWindow() {
  auto& adverts = AdmobReader::Instance();
  // The bonus needs both a reward advert that is ready and a bonus stamp to give.
  if (!adverts.IsReadyAdvertisementReward() || !AdStampUtility::IsBonusStamp()) return;
  adverts.ErrorAdRewardMeasures();
  _startBonusWindow->Show();
  FirebaseAnalyticsHandler::StampEvent(FirebaseAnalyticsDefine::StampEventType::ShowRewardBonus,
                                       FirebaseRemoteConfigHandler::GetInt(RemoteConfigType::AdRewardBonusStampFreq));
  // The bonus may have filled the card.
  _stampCardHandler->MelodySelectStampCardHandlerSubject().Subscribe(*this, [this](bool isClosed) {
    if (isClosed) Start(_stampCardHandler->ConnectOrderIEnumerator());
  });
}

void MelodySelectV6SceneMaterial::OnApplicationPause(bool paused) {
  // Runs on the return to the foreground, not on leaving it.
  if (!paused && UserInformation::Instance().IsUpdateCheck()) Start(CheckLoginDay());
}

Task<> MelodySelectV6SceneMaterial::CheckLoginDay() {
  // The app clock catches up with the time in the background at the next frame.
  co_await NextFrame();
  // The scene is already up, so the check need not use the error driver, and the ordinary
  // transition serves instead of the one for loading.
  if (co_await LoginChecker::Login(false))
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::Announcement);
}

void MelodySelectV6SceneMaterial::OnClickFilterButton() {
  SoundPlayer::PlayOK();
  _filterPanel->Show([this](FilterAttribute filter) { return FilterOrderAsync(filter); });
}

void MelodySelectV6SceneMaterial::OnClickQuickFilter(bool FilterAttribute::* flag) {
  SoundPlayer::PlayOK();
  // The flag is flipped in a copy. Flipping the stored filter would leave Filter with no
  // difference to see, and the change would not be saved.
  FilterAttribute filter = UserInformation::Property()._filterAttribute;
  filter.*flag = !(filter.*flag);
  Start(FilterOrderAsync(filter));
}

void MelodySelectV6SceneMaterial::Filter(FilterAttribute filter) {
  UserProperty& user = UserInformation::Property();
  // The exchange stores the new filter and returns the old one for the comparison. SetSaveFilter
  // is reached only on a real change, and its result decides whether to save.
  if (std::exchange(user._filterAttribute, filter) != filter && user.SetSaveFilter(filter))
    SaveData::Instance().Save(false);
  // Sorting by star needs a chosen difficulty as well: with the difficulty filter at None, a Star
  // sort still falls back to Genre.
  const bool isByStar =
      filter._difficultyFilter != DifficultyFilterKind::None && filter._difficultySort == DifficultySortKind::Star;
  user._sortKey = isByStar ? SortKind::Star : SortKind::Genre;
  ShowFilter(filter);
  _melodyListProvider->Filter(filter);
}

Task<> MelodySelectV6SceneMaterial::FilterOrderAsync(FilterAttribute filter) {
  // The pop-up and the list are put away a frame before the rebuilding starts.
  _scroller->ClosePopup();
  _scroller->SetActive(false);
  co_await NextFrame();
  // The reading must stop before Filter changes the list it works through; it starts again on the
  // new list at the end.
  _asyncProcessor.Abort();
  Filter(filter);
  // An empty result skips the rebuild, and ShowList then puts the notice in the list's place.
  if (_melodyListProvider->HasFilterMelodyAttribute()) {
    _scroller->Rebuild(_melodyListProvider->FilterMelodyAttributes(), true, true);
    // The rows are laid out anew before the list shows again.
    co_await NextFrame();
  }
  ShowList();
  _asyncProcessor.Run(_melodyListProvider->FilterMelodyAttributes());
}

void MelodySelectV6SceneMaterial::ShowList() {
  const bool hasSongs = _melodyListProvider->HasFilterMelodyAttribute();
  _scroller->SetActive(hasSongs);
  _nonMelodyWindow->SetActive(!hasSongs);
  // With no song in the centre there is none to play, so the waiting music takes over.
  if (!hasSongs) _soundPlayer->PlayWaitBGM();
}

void MelodySelectV6SceneMaterial::UpdateFavorite(const KelmoMelodyAttribute& melody) const {
  // A song can have several entries, so both lists are searched to the end instead of stopping at
  // the first match.
  for (const MelodyList* list :
       {&_melodyListProvider->AllMelodyAttributes(), &_melodyListProvider->SubscriptionMelodyAttributes()}) {
    for (const MelodyRecord& entry : *list) {
      if (entry->MelodyId == melody.MelodyId) entry->IsFavorite = melody.IsFavorite;
    }
  }
}

// Called from a member's initialiser while the scene is still being constructed, so it may only
// store the lambdas. They reach the scroller and the provider later, when the processor runs them.
MelodyItemPanelAsyncProcessor::Job MelodySelectV6SceneMaterial::DetailJob() {
  return {.centerIndex = [this] { return _scroller->GetCenterIndexed().Index; },
          .isProcessCompleted = IsProcessCompleted,
          .process = [this](const MelodyRecord& melody) { return CacheMelodyAsync(melody->MelodyId); }};
}

// The id is taken by value, because the coroutine can be suspended for longer than the caller's
// record lasts.
Task<> MelodySelectV6SceneMaterial::CacheMelodyAsync(std::string melodyId) {
  auto& table = MelodyAttributeCache::Instance();
  if (table.HasMelody(melodyId)) co_await table.ToCacheMemoryAsync(melodyId);
  // A song that could not be read has left the table.
  if (!table.HasMelody(melodyId)) co_return;
  // The details go to all entries that share the id, except those that have them already.
  for (const MelodyRecord& entry : _melodyListProvider->AllMelodyAttributes()) {
    if (entry->MelodyId == melodyId && !entry->IsCached()) CopyAttribute(*entry, *table.GetMelodyAttribute(melodyId));
  }
}

void MelodySelectV6SceneMaterial::RecordCenterMelody() const {
  UserProperty& user = UserInformation::Property();
  // With an empty list the scroller is not asked for its centre; null stands for no song.
  const MelodyRecord center = _melodyListProvider->HasFilterMelodyAttribute() ? _scroller->GetCenterMelody() : nullptr;
  if (user._isRecordMelody || !center) return;
  // Saves only if the record reports a change.
  if (user.RecordPlayMelodyIfNeeded(center->MelodyId, center->Genre)) SaveData::Instance().Save(false);
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
