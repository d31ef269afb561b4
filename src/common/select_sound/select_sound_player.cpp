/*
 * Plays one song at a time for the song lists, and loads the voices that go with them.
 * `_isPlayed`, `_routine` and `_cueName` hold the state together: a running routine without
 * `_isPlayed` means that an archive is being opened, and `_isPlayed` with an empty cue name means
 * menu music. A start goes through `Prepare`, which silences the old sound and swaps the names,
 * and then begins the menu music or a coroutine that binds the archive and plays. The voices have
 * cue players of their own and leave this state alone.
 */
#include "common/select_sound/select_sound_player.h"

#include "common/options/melody_play_setting_utility.h"
#include "content/prize/prize_cache.h"
#include "content/prize/prize_loaders.h"
#include "content/song/kelmo_core_common_constant.h"
#include "content/song/melody_cpk_checker.h"
#include "data/user/user_information.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Sound {
namespace {

// Each of these sheets holds one cue of its own name.
constexpr char GreetingSheet[] = "don024";
constexpr char StartSheet[] = "vepz_don003pst";
constexpr char CostumeSheet[] = "Select";

// One flag for the whole app, so `DisabledPlaySelect` can be static and its mute applies to
// whichever player changes rows next.
struct ClickState {
  bool canPlaySelect = true;
};

/// The audio may have gone first when the game closes.
void RemoveCueSheet(const std::string& name) {
  if (Audio* audio = App::Exists() ? App::Find<Audio>() : nullptr) audio->RemoveCueSheet(name);
}

void PlayVoice(CuePlayer& source) {
  source.SetVolume(UserInformation::MelodyPlaySettingProperty().SEVolumeToCriValue());
  source.Play();
}

void LoadVoice(CuePlayer& source, const std::string& sheet) {
  Audio::Instance().AddCueSheet(sheet, fmt::format("Cri/MelodySelect/{}.acb", sheet));
  source.SetCue(sheet, sheet);
}

}  // namespace

SelectSoundPlayer::~SelectSoundPlayer() { RemoveCueSheet(_cueName); }

void SelectSoundPlayer::Play(const KelmoMelodyAttribute& melody) {
  const bool isBinding = _routine.IsRunning() && !_isPlayed;
  if (isBinding || (_isPlayed && _melodyId == melody.MelodyId)) return;
  PlayProcess(melody);
}

void SelectSoundPlayer::Stop() {
  if (_isPlayed || _routine.IsRunning()) StopProcess();
}

void SelectSoundPlayer::ForceStop() {
  Stop();
  RemoveCueSheet(std::exchange(_cueName, {}));
}

void SelectSoundPlayer::PlaySelect(int actualIndex) {
  // The first row told is only stored. For the calls 3, 3, 4 only the last one clicks, and a
  // silenced change uses up the mute, as the flag goes back to true.
  const std::optional<int> previous = std::exchange(_actualIndex, actualIndex);
  if (!previous || previous == actualIndex) return;
  if (std::exchange(App::Get<ClickState>().canPlaySelect, true)) SoundPlayer::PlaySelect();
}

void SelectSoundPlayer::DisabledPlaySelect() { App::Get<ClickState>().canPlaySelect = false; }

void SelectSoundPlayer::StopProcess() {
  _routine.Stop();
  _isPlayed = false;
  _bgmSource.Stop();
  SoundPlayer::StopMenuBGM();
}

void SelectSoundPlayer::StartPreview(const KelmoMelodyAttribute& melody) {
  // The coroutine reads `_melodyId` and `_cueName`, so both are set before it starts.
  Prepare(melody.MelodyId, melody.WavFileName);
  _routine = Start(LoopPreview(melody.LoopStartTime));
}

void SelectSoundPlayer::StartAudition(const KelmoMelodyAttribute& melody, Action onEnd, Action onFailed) {
  Prepare(melody.MelodyId, melody.MelodyId);
  _routine = Start(PlayAuditionOnce(std::move(onEnd), std::move(onFailed)));
}

void SelectSoundPlayer::StartMenuMusic(std::string melodyId) {
  Prepare(std::move(melodyId), {});
  _isPlayed = true;
  SoundPlayer::PlayMenuBGM();
}

void SelectSoundPlayer::Prepare(std::string melodyId, std::string cueName) {
  // Named with its class to bypass the overrides, which would run stop callbacks or bring the menu
  // music back.
  SelectSoundPlayer::StopProcess();
  RemoveCueSheet(std::exchange(_cueName, std::move(cueName)));
  _melodyId = std::move(melodyId);
}

Task<> SelectSoundPlayer::Bind(std::filesystem::path archive) {
  CPKBindable binder;
  co_await binder.BindRequestAsync(std::move(archive));
  Audio::Instance().AddCueSheet(_cueName, binder.Binder(), _melodyId + ".acb");
  _bgmSource.SetCue(_cueName, _cueName);
}

Task<> SelectSoundPlayer::LoopPreview(std::uint32_t loopStartTime) {
  co_await Bind(MelodyCPKChecker::GetFilePath(_melodyId));
  while (true) {
    PlayFrom(loopStartTime);
    // Each round yields at least one frame, so a status still at PlayEnd from the round before
    // cannot make the loop spin.
    co_await NextFrame();
    co_await WaitUntil([this] { return _bgmSource.GetStatus() == CuePlayer::Status::PlayEnd; });
  }
}

Task<> SelectSoundPlayer::PlayAuditionOnce(Action onEnd, Action onFailed) {
  try {
    co_await Bind(KelmoCoreCommonConstant::AuditionMelodyFilePath());
  } catch (const std::exception&) {
    // The handle is emptied first, or a `Play` made by `onFailed` would take this routine for an
    // archive still being opened and be ignored.
    _routine = {};
    onFailed();
    co_return;
  }
  PlayFrom(0);
  co_await WaitWhile([this] { return _bgmSource.GetStatus() == CuePlayer::Status::Playing; });
  _routine = {};  // So that `onEnd` can start the next song.
  _isPlayed = false;
  // Comes before `onEnd`, since a song started there silences the menu music through `Prepare`;
  // started afterwards, the music would play over that song.
  SoundPlayer::PlayMenuBGM();
  onEnd();
}

// The volume is read at each call, so a changed setting reaches a looping preview at its next
// round.
void SelectSoundPlayer::PlayFrom(std::uint32_t milliseconds) {
  _isPlayed = true;
  _bgmSource.SetVolume(UserInformation::MelodyPlaySettingProperty().BGMVolumeToCriValue());
  _bgmSource.SetStartTime(milliseconds);
  _bgmSource.Play();
}

SelectVoices::~SelectVoices() {
  for (const char* sheet : {GreetingSheet, StartSheet, CostumeSheet}) RemoveCueSheet(sheet);
}

void SelectVoices::Greet() {
  LoadVoice(_melodySelectSource, GreetingSheet);
  PlayVoice(_melodySelectSource);
}

Task<bool> SelectVoices::ChooseStartVoice(std::string melodyId) {
  // The standard call is loaded first and stays set unless the costume's voice replaces it.
  LoadVoice(_gamePlaySource, StartSheet);
  const std::string costumeId = UserInformation::MelodyPlaySettingProperty()._costumeId;
  const auto special = MelodyPlaySettingUtility::GetSpecialOption(UserInformation::MelodyPlayOptionProperty().Options);
  const bool isAuto = special == MelodyPlaySettingUtility::SpecialOption::Auto;
  if (isAuto || costumeId.empty() || !PrizeCache::Instance().IsEnabledPrize(PrizeType::Costume, costumeId))
    co_return true;
  try {
    co_await LoadCostumeVoice(std::move(melodyId), costumeId);
    co_return true;
  } catch (const std::exception&) {
    co_return false;
  }
}

void SelectVoices::PlayStartVoice() { PlayVoice(_gamePlaySource); }

Task<> SelectVoices::LoadCostumeVoice(std::string melodyId, std::string costumeId) {
  KelmoCostumeLoader costume(costumeId);
  co_await costume.BindRequestAsync();
  const CostumeBonusData bonus = co_await costume.LoadBonusDataFileAsync();
  if (!bonus.HasVoiceFor(melodyId)) co_return;
  costume.AddVoice(CostumeSheet, "Menu.acb");
  _gamePlaySource.SetCue(CostumeSheet, CostumeSheet);
}

}  // namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Sound
