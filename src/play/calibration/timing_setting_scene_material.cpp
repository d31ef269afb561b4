/*
 * Runs the screen on which the player drums along to a looping song to tune the timing offset.
 * `Materialize` downloads and loads the song, takes over the stored offset and calls `Setup`,
 * which starts a pass; when the pass finishes, `Delete` and a new `Setup` make the loop.
 * `DelaySetter` passes each change to the running core. `Leave` only records whether to save and
 * asks for the scene change; `Cleanup` does the storing.
 */
#include "play/calibration/timing_setting_scene_material.h"

#include "content/download/system_data_downloader.h"
#include "content/song/melody_attribute_cache.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/scene/root_manager.h"
#include "framework/sound/sound_player.h"
#include "framework/widgets/particle_manager.h"

namespace KELMO_APP::Scene::TimingSetting {
namespace {

using MelodyPlay::MelodyPlayUtility;

constexpr const char* MelodyId = SystemDataDownloader::TimingAdjustmentMelodyId;
/// The one with the narrowest judgement windows.
constexpr int Course = 3;

// `Materialize` turns these on and `Cleanup` must turn them off, since they are set outside this
// scene and would outlast it.
void SetDrumming(bool isDrumming) {
  Screen::SetSleepAllowed(!isDrumming);
  Input::SetMultiTouchEnabled(isDrumming);
  ParticleManager::Instance().SetMelodyPlay(isDrumming);
}

}  // namespace

void DelaySetter::Initialize() { SetDelay(UserInformation::MelodyPlaySettingProperty().Timing()); }

float DelaySetter::MelodyPlayDelay() const { return MelodyPlaySettingProperty::BaseDelay * static_cast<float>(_delay); }

void DelaySetter::SetDelay(int steps) {
  // The offset is held within `MaxTiming` steps either way, so a stored value beyond that is cut
  // to the limit.
  _delay = std::clamp(steps, -MelodyPlaySettingProperty::MaxTiming, MelodyPlaySettingProperty::MaxTiming);
  _delayText->SetText(MelodyPlayUtility::TimingText(_delay));
  _kelmoCoreHandler->SetDelay(MelodyPlayDelay());
}

float TimingSettingInput::TouchAreaHeight() const {
  const Vec2 size = GetNode().Size();
  // On screens taller than 16:9, a quarter of the extra height is taken off, as a share of the
  // full height. At 1920 by 1440 the extra is 1440 - 1080 = 360, so 90 / 1440 = 0.0625 is
  // subtracted; at 16:9 or wider, nothing is.
  return DefaultSize / MelodyPlayUtility::DefaultSize.y - std::max(0.f, (size.y - size.x * 9 / 16) / 4) / size.y;
}

void TimingSettingUI::SetHitResultParameter(int /*input*/, const kelmocore::HitResultParameter& result) {
  if (result.hitType >= kelmocore::HitResultTypes::Perfect && kelmocore::IsNormal(result.noteType)) {
    ShowNormalJudgement(result);
  }
}

Task<> TimingSettingSceneMaterial::Materialize() {
  SetDrumming(true);
  _optionScrollPosition = GetParameter<float>();

  SystemDataDownloader downloader;
  co_await downloader.Download();
  // The stored offset has not been read yet, so leaving must not save.
  if (downloader.IsDownloadError()) co_return Leave(false);
  if (RootManager::Instance().IsProcessErrorHandling()) co_return;

  co_await LoadSong();
  co_await _backgroundHandler->Initialize();
  // Has to precede `Setup`, which starts the core with this delay.
  _delaySetter->Initialize();
  co_await Setup();
}

Task<> TimingSettingSceneMaterial::LoadSong() {
  _loader = std::make_shared<KelmoCPKLoader>(MelodyId);
  try {
    co_await _loader->BindRequestAsync();
  } catch (const std::exception&) {
    // The next visit copies it afresh.
    MelodyAttributeCache::Instance().RemoveMelody(MelodyId);
    // Saved at once, so that the removal outlasts the exception thrown next.
    SaveCacheData::Instance().Save();
    throw std::logic_error("タイミング調整用楽曲の読込に失敗しました");
  }
  _melody = co_await _loader->LoadMelodyAttributeAsync();
}

// A new pass starts inside the core step that ended the last one, which goes on to read the core: so the core is made
// ready before anything is awaited.
Task<> TimingSettingSceneMaterial::Setup() {
  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  _kelmoCoreHandler->Initialize(_melody.MusicScores.at(0), Course, 0, _delaySetter->MelodyPlayDelay(), _melody.Delay);
  _musicScore->Initialize(0);
  co_await _inputHandler->Initialize({}, _loader);
  co_await _inputSoundPlayer->Create("tone_00", setting.SEVolumeToCriValue());
  _melodyPlayer->Create(_melody.WavFileName, *_loader, setting.BGMVolumeToCriValue());

  _melodyPlayer->Play();
  _kelmoCoreHandler->SetInputActive(true);
  // The next pass reuses `_loader`, `_melody` and the offset now being tried; only what `Delete`
  // destroys is created again.
  _kelmoCoreHandler->FinishObservable().Subscribe(*this, [this] {
    Delete();
    Start(Setup());
  });
}

void TimingSettingSceneMaterial::Delete() {
  _melodyPlayer->Destroy();
  _inputSoundPlayer->Destroy();
  _kelmoCoreHandler->Destroy();
}

void TimingSettingSceneMaterial::OnClickReset() {
  SoundPlayer::PlayCancel();
  _delaySetter->Reset();
}

void TimingSettingSceneMaterial::OnClickClose() {
  SoundPlayer::PlayCancel();
  Leave(true);
}

// During materializing, `_delay` may still be 0 instead of the stored offset, and saving would
// overwrite that offset.
void TimingSettingSceneMaterial::Reload(bool isMaterializing) { Leave(!isMaterializing); }

void TimingSettingSceneMaterial::Leave(bool isSave) {
  // Input stops here, ahead of the transition, so late drumming no longer reaches the core.
  _kelmoCoreHandler->SetInputActive(false);
  _isSave = isSave;
  RootManager::Instance().SafeSceneTransition(SceneCategory::GameOptionV6, {_optionScrollPosition});
}

Task<> TimingSettingSceneMaterial::Cleanup() {
  Delete();
  // There is no loader if `Materialize` gave up before `LoadSong`.
  if (_loader) _loader->Dispose();
  SetDrumming(false);
  if (_isSave) {
    UserInformation::MelodyPlaySettingProperty().SetTiming(_delaySetter->Delay());
    SaveData::Instance().Save(false);
  }
  co_return;
}

}  // namespace KELMO_APP::Scene::TimingSetting
