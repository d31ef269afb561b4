/*
 * Runs the result screen from recording the score to leaving for song selection. Materialize
 * records the result and fills the board, then starts Perform, which counts the score up and
 * branches into Celebrate or ShowFailure. Each branch hands Completed on as a callback, and that
 * reveals the close button. A tap on it leads through the stamps, a confirmation, the review
 * request and an advert before the scene changes, and the player can still stay at the first two.
 */
#include "play/result/melody_play_result_scene_material.h"

#include "common/ad_stamp/ad_stamp_utility.h"
#include "common/lifecycle/start_up_checks.h"
#include "common/song_data/pending_scores.h"
#include "data/save/save_data.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"
#include "network/adverts/admob_reader.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/connection/network_connecter.h"
#include "network/remote_config/firebase_remote_config_handler.h"
#include "play/rules/main_title.h"
#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlayResult {
namespace {

using Analytics = FirebaseAnalyticsHandler;
using MelodyPlay::MelodyPlayUtility;

}  // namespace

Task<> MelodyPlayResultSceneMaterial::Materialize() {
  AdmobReader& adverts = AdmobReader::Instance();
  // Requested on entry to give the advert time to load, since ShowClearInterstitial shows one only
  // if it is ready by then.
  if (!adverts.IsReadyAdvertisementInterstitial()) adverts.LoadInterstitial();
  adverts.ErrorAdRewardMeasures();

  _result = GetParameter<ResultScoreParameter>();
  // The outcome is needed twice: its play record goes to the registration, and its high score flag
  // to the window.
  const auto outcome = UserInformation::HiScoreProperty().SetHiScore(_result);
  if (!AbsoluteTimer::IsEnd()) co_await Common::PendingScores::Register(_result.Name, Difficulty(), outcome.played);
  co_await StampCardWindow::RefreshIfNeeded();

  // The loader lives in a member so that it outlasts the waits, and Cleanup releases it. The bind
  // has to finish before the attributes are read.
  co_await _loader.emplace(_result.Name).BindRequestAsync();
  const KelmoMelodyAttribute song = co_await _loader->LoadMelodyAttributeAsync();
  // Without the server's record of the song, the board names no title.
  ShowSong(MelodyPlay::ServerTitleOf(song.MelodyId).value_or(""));
  _window->Initialize(outcome.isHiScore, _result);
  _background->Initialize(_result.IsClear);
  const auto& settings = UserInformation::MelodyPlaySettingProperty();
  _character->Initialize(settings._costumeId, settings._is3d);
  co_await _character->InitializeObservable().First();

  Analytics::ShowResultViewEvent(song.Title, DifficultyName());
  AdStampUtility::CheerReset();
  // Counts failures since the last clear, because Celebrate sets it back to 0: three failures and
  // a clear give 1, 2, 3, 0.
  if (!_result.IsClear) ++SaveStampRecord::Property()._adRewardCheerRequirement;
  // Started and not awaited: Perform begins by waiting for the screen to go live, and Materialize
  // should not be held up by that.
  Start(Perform());
}

Task<> MelodyPlayResultSceneMaterial::Cleanup() {
  _loader.reset();
  co_return;
}

const char* MelodyPlayResultSceneMaterial::DifficultyName() const {
  return MelodyPlayUtility::DifficultyName.at(_result.Course);
}

Task<> MelodyPlayResultSceneMaterial::Perform() {
  co_await WaitUntil([this] { return IsLive(); });
  co_await WaitFrames(FramesBeforeTally);
  _window->StartShowScore();
  // The verdict waits for the window's first report, so the banner and the character do not give
  // it away during the count.
  co_await _window->ShowObservable().First();
  _background->ShowNormaImage();
  if (_result.IsClear) {
    co_await Celebrate();
  } else {
    ShowFailure();
  }
}

void MelodyPlayResultSceneMaterial::ShowFailure() {
  _soundPlayer->PlayFail();
  const Action completed = Owned([this] { Completed(); });
  // The margin is inclusive: with a clear line of 8000, a Limit of 7000 is a near miss and 6999 a
  // plain failure.
  if (_result.Limit >= MelodyPlayUtility::MeterLimits.at(_result.Course) - NearClearMargin) {
    _character->PlayPrecious(completed);
  } else {
    _character->PlayFailure(completed);
  }
}

Task<> MelodyPlayResultSceneMaterial::Celebrate() {
  SaveStampRecord::Property()._adRewardCheerRequirement = 0;
  const int clears = ++UserInformation::Property()._userPropertyPlayedMusics;
  // Both stores are written because each holds one of the counters changed above.
  SaveData::Instance().Save();
  SaveStampRecord::Instance().Save();
  Analytics::SetUserPropertyPlayedMusics(std::to_string(clears));

  const int callLength = _soundPlayer->PlayClear();
  const Action completed = Owned([this] { Completed(); });
  // Without a full combo the character's clear act reports completion. With one, the window does
  // so, once the call has been heard.
  if (!_result.IsFullCombo) co_return _character->PlayClear(completed);

  _character->PlayFullCombo();
  // The length is in milliseconds. Dividing by 1000.0 keeps the fraction: 2500 gives 2.5 seconds,
  // where whole numbers would give 2.
  co_await WaitSeconds(callLength / 1000.0);
  _window->ShowFullCombo(completed);
}

Task<> MelodyPlayResultSceneMaterial::OnClickClose() {
  WaitSeconds pause(ClickWait);
  _closeButton->SetInteractable(false);
  SoundPlayer::PlayOK();
  co_await MoveMelodySelectScene();
  co_await pause;
  // The button comes back only if the player stays. When the scene is changing it remains off, so
  // a second tap cannot start the way out again.
  _closeButton->SetInteractable(!_isLeaving);
}

Task<> MelodyPlayResultSceneMaterial::MoveMelodySelectScene() {
  // Due stamps come first. If that step returns false, the player stays here and is not asked
  // about leaving.
  if (_stampStep->IsDue()) {
    const bool asksToLeave = co_await _stampStep->Run(_result);
    if (!asksToLeave) co_return;
  }
  _isLeaving = co_await DialogHandler::AskYesNo("選曲画面に移動します。\nよろしいでしょうか？");
  if (!_isLeaving) co_return;
  co_await StoreReviewRequestCheck();
  co_await ShowClearInterstitial();
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
}

Task<> MelodyPlayResultSceneMaterial::StoreReviewRequestCheck() {
  if (!NetworkConnecter::CanNetworkConnect() || !UserInformation::Property()._canStoreReviewRequest) co_return;
  const bool isWilling =
      co_await DialogHandler::AskYesNo("ケルモのヴォレンダルヴェインはいかがですか？\nストアから評価をお願いします。");
  // Cleared after either answer, so the question comes once. It is saved before the store opens,
  // as the player may not return to the app.
  UserInformation::Property()._canStoreReviewRequest = false;
  SaveData::Instance().Save();
  if (isWilling) UpdateChecker::TransitionStore();
}

Task<> MelodyPlayResultSceneMaterial::ShowClearInterstitial() {
  AdmobReader& adverts = AdmobReader::Instance();
  // Counts every departure, failed plays included, and is raised before the check that decides
  // whether an advert is due.
  ++SaveStampRecord::Property()._clearCounter;
  const bool isDue =
      adverts.IsReadyAdvertisementInterstitial() && AdStampUtility::IsInterstitialClearStamp() && _result.IsClear;
  if (isDue) ++SaveStampRecord::Property()._clearPostrollCounter;
  // Saved on both paths, since the first counter has changed even when no advert follows.
  SaveStampRecord::Instance().Save();
  if (!isDue) co_return;

  // Shared by the start and the end report, which differ only in their type.
  const auto report = [this](Analytics::ClearPostrollAdsType type) {
    const int frequency = FirebaseRemoteConfigHandler::GetInt(RemoteConfigType::AdClearPostrollFreq);
    Analytics::ClearPostrollAdsEvent(type, _result.Name, DifficultyName(), frequency, AdmobReader::GetCreativeID());
  };
  // The first callback pauses the music and the second lets it go on.
  adverts.ShowInterstitial(Owned([this] { _soundPlayer->PauseBGM(true); }),
                           Owned([this] { _soundPlayer->PauseBGM(false); }));
  report(Analytics::ClearPostrollAdsType::Start);
  // Holds the scene change back until the advert is closed, because the caller moves on as soon as
  // this task ends.
  co_await WaitUntil([&] { return adverts.IsInterstitialClose(); });
  report(Analytics::ClearPostrollAdsType::Clear);
}

}  // namespace KELMO_APP::Scene::MelodyPlayResult
