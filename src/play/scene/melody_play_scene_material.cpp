/*
 * Runs a play from its parameters to the next scene. Materialize checks them; Setup prepares core,
 * pictures and sounds and starts the fade-in, whose end calls Begin. Begin starts the music and
 * arranges for Finish, which fetches the result and passes it through NextSceneMove and the
 * fade-out to Leave. What belongs to one round of play runs on _run, so that Delete can stop it
 * and Restart can go through Setup again, while the pause menu's subscriptions stay with the
 * scene.
 */
#include "play/scene/melody_play_scene_material.h"

#include "common/options/melody_play_setting_utility.h"
#include "content/prize/prize_cache.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "framework/widgets/particle_manager.h"
#include "play/rules/main_title.h"
#include "play/scene/melody_play_ad.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

constexpr int DialogFontSize = 38;

void UnequipBrokenPrizes() {
  auto& setting = UserInformation::MelodyPlaySettingProperty();
  for (const auto& [type, id] :
       {std::pair(PrizeType::Costume, &setting._costumeId), std::pair(PrizeType::Skin, &setting._kelmoSkinId),
        std::pair(PrizeType::Sound, &setting._kelmoSoundId)}) {
    if (id->empty() || PrizeCache::Instance().IsEnabledPrize(type, *id)) continue;
    // The exchange clears the id in the user's settings and passes the old one on, so the Setup
    // that follows finds nothing equipped in that slot.
    PrizeCache::Instance().DeletePrize(type, std::exchange(*id, {}));
  }
}

}  // namespace

std::string MelodyPlaySceneController::MaterialResourcePath() const {
  return ApplicationScreenThrottle::Is4x3Screen() ? ResourcePathOf(MaterialPath4x3)
                                                  : SceneControllerBase::MaterialResourcePath();
}

Task<> MelodyPlaySceneMaterial::Materialize() {
  SetInputStatus(false);
  // An error dialog must take taps whenever it comes.
  EveryUpdate()
      .Select([] { return ErrorDialogDriver::Instance().IsEnabled(); })
      .DistinctUntilChanged()
      .Subscribe(*this, [this] { SetUIInput(_isUIInputWanted); });

  ReadParameters();
  // Setup indexes MusicScores without a check of its own, so a bad difficulty has to be caught
  // here.
  if (!IsDefined(MelodyDifficulty(_difficulty)) || _difficulty >= std::ssize(_melody->MusicScores)) {
    co_return co_await ShowErrorDialogAsync();
  }
  UnequipBrokenPrizes();
  const bool isReady = co_await Setup(false);
  if (!isReady) co_return;
  // Subscribed only after a good setup. Restart goes through Setup again but not through here, so
  // the handlers don't double.
  WatchPauseMenu();
  MelodyPlayAd::MusicPlayStartEvent(_melody->Title, _difficulty, IsEvent());
}

void MelodyPlaySceneMaterial::ReadParameters() {
  // Position alone gives a parameter its meaning: loader, difficulty, song, options and, for an
  // event stage, its data.
  const SceneParameters parameters = std::exchange(_parameters, {});
  _loader = parameters.at(0).As<std::shared_ptr<KelmoCPKLoader>>().value();
  _difficulty = static_cast<int>(parameters.at(1).As<MelodyDifficulty>().value());
  _melody = parameters.at(2).As<std::shared_ptr<KelmoMelodyAttribute>>().value();
  _options = parameters.at(3).As<int>().value();
  if (parameters.size() > 4) _eventData = parameters[4].As<std::shared_ptr<CollaboEventMelodyData>>().value();
}

void MelodyPlaySceneMaterial::WatchPauseMenu() {
  _pause->IsPauseObservable().Subscribe(*this, [this](bool isPause) { OnPause(isPause); });
  _pause->RestartButtonObservable().Subscribe(*this, [this] { Restart(); });
  _pause->EndButtonObservable().Subscribe(*this, [this] {
    Delete();
    NextSceneMove({});
  });
}

Task<bool> MelodyPlaySceneMaterial::Setup(bool isAd) {
  if (!IsEvent()) co_await MelodyPlayAd::SetupAd();
  if (isAd) co_await ShowAd();

  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  bool isReady = false;
  try {
    _kelmoCoreHandler->Initialize(_melody->MusicScores[_difficulty], Course(), _options, setting.MelodyPlayTiming(),
                                  _melody->Delay);
    isReady = co_await SetupPictures();
    if (isReady) co_await SetupSounds();
  } catch (const kelmocore::FormatError&) {
    // C++ allows no co_await in a handler, so the failure is only noted and the dialog comes after
    // the block. isReady may already be true here, if the sounds failed after the pictures.
    isReady = false;
  } catch (const AudioError&) {
    isReady = false;
  }
  if (!isReady) {
    co_await ShowErrorDialogAsync();
    co_return false;
  }

  const std::string title = MainTitleOf(*_melody);
  _musicScore->Initialize(_options);
  _melodyPlayUI->SetMusicParameter(title, _difficulty, _options);
  _melodyPlayUI->SetInfo(_kelmoCoreHandler->GetInfo(), PerformanceLevel(setting._level));
  _scoreHandler->Initialize();
  _pause->SetTitle(title, setting.Timing(), setting._level);
  // Begin is called when the fade-in ends, not here; what it uses has to be set up above this
  // line.
  _fade->FadeIn(Owned([this] { Begin(); }));
  co_await MemoryTerminator::Release();
  co_return true;
}

Task<bool> MelodyPlaySceneMaterial::SetupPictures() {
  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  const auto level = PerformanceLevel(setting._level);
  co_await _vimloHandler->Initialize(*_loader, _melody->MelodyId, _melody->IsAnimationEnabled, Course(), level);
  if (!_vimloHandler->ErrorMessages().empty()) co_return false;
  co_await _inputHandler->Initialize(
      {_options, setting._kelmoSkinId, setting._kelmoSize, setting._isTransparent, level, _melody->IsAnimationEnabled},
      _loader);
  if (_inputHandler->IsError()) co_return false;
  co_await _performanceCharacter->Initialize(setting._costumeId, Course(), _options);
  co_return true;
}

Task<> MelodyPlaySceneMaterial::SetupSounds() {
  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  co_await _inputSoundPlayer->Create(setting._kelmoSoundId, setting.SEVolumeToCriValue());
  _soundEffectPlayer->Create(setting.SEVolumeToCriValue());
  co_await _voicePlayer->Create(IsAuto(), _melody->MelodyId, setting._costumeId);
  _melodyPlayer->Create(_melody->WavFileName, *_loader, setting.BGMVolumeToCriValue());
}

void MelodyPlaySceneMaterial::Begin() {
  _kelmoCoreHandler->SetInputActive(true);
  _melodyPlayer->Play();

  const auto finish = [this] { _run.Start(Finish()); };
  if (!EndsWithMusic()) {
    _kelmoCoreHandler->FinishObservable().Subscribe(_run, finish);
    return;
  }
  const auto isOver = [this] {
    return !_melodyPlayer->IsPause() && (_melodyPlayer->IsFinish() || _kelmoCoreHandler->IsForcedFinish());
  };
  // Polled every update: the song is over when the music has run out or the core forces an end. A
  // paused player doesn't count as over, and Take(1) keeps Finish from starting twice.
  EveryUpdate().Where(isOver).Take(1).Subscribe(_run, finish);
}

void MelodyPlaySceneMaterial::OnPause(bool isPause) {
  SetUIInput(isPause);
  // A quick pause and resume must not leave two routines waiting on the music, so the earlier one
  // is stopped first.
  _pauseRoutine.Stop();
  _pauseRoutine = _run.Start(PauseMusic(isPause));
}

Task<> MelodyPlaySceneMaterial::PauseMusic(bool isPause) {
  // The pictures are held first even on resuming, and let go only once the music has answered, so
  // they don't run ahead of it.
  _vimloHandler->SetPause(true);
  co_await _melodyPlayer->Pause(isPause);
  _vimloHandler->SetPause(isPause);
}

void MelodyPlaySceneMaterial::Restart() {
  // Delete comes first because it stops all that runs on _run; called later, it would end the
  // RestartSetup started there.
  Delete();
  _run.Start(RestartSetup(!IsEvent() && MelodyPlayAd::IsInterstitialLottery()));
  MelodyPlayAd::MusicPlayRetryEvent(_melody->Title, _difficulty, IsEvent());
}

Task<> MelodyPlaySceneMaterial::RestartSetup(bool isAd) {
  co_await MemoryTerminator::Release();
  co_await Setup(isAd);
}

void MelodyPlaySceneMaterial::Delete() {
  // Routines stop before the parts they use are destroyed. The end button and Cleanup can both
  // come here for one play, so each Destroy has to bear a second call.
  _run.StopActivities();
  _melodyPlayer->Destroy();
  _soundEffectPlayer->Destroy();
  _inputSoundPlayer->Destroy();
  _voicePlayer->Destroy();
  _kelmoCoreHandler->Destroy();
  _vimloHandler->Destroy();
}

bool MelodyPlaySceneMaterial::IsFinishWait() const {
  return !EndsWithMusic() && !_melodyPlayer->IsFinish() && !_kelmoCoreHandler->IsForcedFinish();
}

Task<> MelodyPlaySceneMaterial::Finish() {
  // When the core finishes before the music, this waits for the music as well, and in any case for
  // a pause to end.
  co_await WaitWhile([this] { return IsFinishWait() || Pauser::IsPause(); });
  const Result result = _scoreHandler->GetResultParameter(_melody->MelodyId, _difficulty, _options);
  if (_kelmoCoreHandler->IsForcedFinish()) {
    // The play stays paused under the fade-out, and Leave resumes it.
    Pauser::Pause();
    _melodyPlayer->Stop();
    _soundEffectPlayer->StartMiss();
    co_return NextSceneMove(result);
  }

  Celebrate(result);
  MelodyPlayAd::MusicPlayCompleteEvent(_melody->Title, _difficulty, IsEvent());
  co_await SceneTransitionWait();
  // Auto play passes no result on, so Leave takes it back to song selection.
  NextSceneMove(IsAuto() ? std::nullopt : std::optional(result));
}

void MelodyPlaySceneMaterial::Celebrate(const Result& result) {
  if (result.IsFullCombo) _voicePlayer->StartFullCombo();
  if (IsEvent()) return;
  // The failure test comes first: a full combo without a clear gets the voice above, but the sound
  // and picture of a failure.
  if (!result.IsClear) {
    _soundEffectPlayer->StartFail();
    _vimloHandler->StartResult(VimloUtility::FailedResultLabel);
  } else if (result.IsFullCombo) {
    _soundEffectPlayer->StartFullCombo();
    _vimloHandler->StartResult(VimloUtility::FullComboResultLabel);
  } else {
    _soundEffectPlayer->StartClear();
    _vimloHandler->StartResult(VimloUtility::ClearResultLabel);
  }
}

Task<> MelodyPlaySceneMaterial::SceneTransitionWait() {
  for (float waited = 0; waited < TransitionTimer;) {
    co_await NextFrame();
    // Paused frames add nothing, so a pause lengthens the wait by its own length.
    if (!Pauser::IsPause()) waited += Time::Delta();
  }
}

void MelodyPlaySceneMaterial::NextSceneMove(std::optional<Result> result) {
  _pause->SetEnable(false);
  _kelmoCoreHandler->SetInputActive(false);
  _fade->FadeOut(Owned([this, result = std::move(result)] { Start(Leave(result)); }));
}

Task<> MelodyPlaySceneMaterial::Leave(std::optional<Result> result) {
  if (!result) {
    if (!IsEvent() && MelodyPlayAd::IsInterstitialLottery()) co_await ShowAd();
    co_return GoToSelection();
  }
  Pauser::Resume();
  if (IsEvent()) {
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::EventResult, {*result, _eventData});
  } else {
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodyPlayResult, {*result});
  }
}

void MelodyPlaySceneMaterial::GoToSelection() {
  if (IsEvent()) {
    RootManager::Instance().SafeSceneTransition(SceneCategory::BinaryTreeMelodySelect, {_eventData->EventId});
  } else {
    RootManager::Instance().SafeSceneTransition(SceneCategory::MelodySelectV6);
  }
}

Task<> MelodyPlaySceneMaterial::ShowAd() {
  SetUIInput(true);
  co_await MelodyPlayAd::AdShow();
  SetUIInput(false);
}

Task<> MelodyPlaySceneMaterial::ShowErrorDialogAsync() {
  SetInputStatus(true);
  co_await DialogHandler::ShowOKErrorDialog("システムエラーが発生しました。", {}, DialogFontSize).DisplayWait();
  RootManager::Instance().SafeSceneTransition(SceneCategory::MelodySelectV6);
}

void MelodyPlaySceneMaterial::Reload(bool /*isMaterializing*/) {
  NoticeDialogDriver::Instance().Clear();
  // No restart, count-down or fade may go on behind the dialog and take the input from it.
  _run.StopActivities();
  _pause->StopActivities();
  _fade->StopActivities();
  // Set after the fade has been stopped, since that may have halted it half transparent.
  _fade->Fade(true);
  Pauser::Pause();
  SetUIInput(true);
  const auto leave = [this] {
    Pauser::Resume();
    GoToSelection();
  };
  DialogHandler::ShowOKDialog("画面が更新されました。\n選曲画面に戻ります", Owned(leave), DialogFontSize);
}

Task<> MelodyPlaySceneMaterial::Cleanup() {
  StopActivities();
  Delete();
  Pauser::Resume();
  // The loader goes after Delete, because the pictures and the music were set up from it. It is
  // null if the parameters were never read.
  if (_loader) _loader->Dispose();
  SetInputStatus(true);
  // Nothing is awaited above, so this co_return is what makes the function a coroutine.
  co_return;
}

// The value false is the state for playing: no sleep, several touches at once, and no taps on the
// interface.
void MelodyPlaySceneMaterial::SetInputStatus(bool isActive) {
  Screen::SetSleepAllowed(isActive);
  Input::SetMultiTouchEnabled(!isActive);
  ParticleManager::Instance().SetMelodyPlay(!isActive);
  SetUIInput(isActive);
}

void MelodyPlaySceneMaterial::SetUIInput(bool isWanted) {
  _isUIInputWanted = isWanted;
  // An open error dialog overrides the wish, which is still remembered. With a wish of false, taps
  // work while the dialog is up, and Materialize's subscription turns them off again when it goes.
  RootManager::Instance().SetEventSystemActive(isWanted || ErrorDialogDriver::Instance().IsEnabled());
}

bool MelodyPlaySceneMaterial::IsAuto() const {
  return MelodyPlaySettingUtility::GetSpecialOption(_options) == MelodyPlaySettingDefine::SpecialOption::Auto;
}

}  // namespace KELMO_APP::Scene::MelodyPlay
