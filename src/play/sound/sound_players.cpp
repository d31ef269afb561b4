/*
 * Loads and plays the drum sounds, the effects and the combo voices. Each player registers a cue
 * sheet with the shared `Audio` instance in `Create`, and `Destroy` removes it by the same name.
 * Sounds that come from a prize or a costume need their loader bound first, which makes those
 * `Create` calls asynchronous.
 */
#include "play/sound/sound_players.h"

#include "content/prize/kelmo_possessions_prize_loader.h"
#include "content/prize/prize_loaders.h"
#include "data/user/user_information.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

// One name serves whichever costume is worn, so the cue names need not depend on it.
constexpr const char* CostumeCueSheet = "MelodyPlay";

}  // namespace

Task<> CriInputSoundPlayer::Create(std::string fileName, float volume) {
  // The name stays unset on a new player, which is what keeps `StartInput` silent.
  if (fileName == "none") co_return;
  _fileName = fileName.empty() ? "tone_00" : std::move(fileName);
  if (_fileName.find("tone") != std::string::npos) {
    Audio::Instance().AddCueSheet(_fileName, fmt::format("Cri/Tone/{}.acb", _fileName));
  } else if (KelmoPossessionsPrizeLoader::IsPossessionPrize(PrizeType::Sound, _fileName)) {
    KelmoSoundLoader loader(_fileName);
    // The tone can be added only once the prize's files are bound.
    co_await loader.BindRequestAsync();
    loader.AddTone(_fileName);
  }
  for (Voice& voice : _voices) {
    voice.source.SetCueSheet(_fileName);
    voice.source.SetVolume(volume);
  }
}

void CriInputSoundPlayer::Destroy() { Audio::Instance().RemoveCueSheet(_fileName); }

void CriInputSoundPlayer::StartInput(int input, int time) {
  if (_fileName.empty()) return;
  for (Voice& voice : _voices) {
    // The rest includes its last frame: a sound at frame 100 with `time` 5 is heard again from
    // frame 106. Even with 0, a kind sounds once per frame.
    if (!(input & voice.bits) || Time::Frame() <= voice.restsUntil) continue;
    voice.source.Play();
    voice.restsUntil = Time::Frame() + time;
  }
}

void CriSoundEffectPlayer::Create(float volume) {
  Audio::Instance().AddCueSheet(_effectSource.CueSheetName(), "Cri/kelmo_se.acb");
  _effectSource.SetVolume(volume);
}

void CriSoundEffectPlayer::Destroy() { Audio::Instance().RemoveCueSheet(_effectSource.CueSheetName()); }

void CriSoundEffectPlayer::Play(std::string cue) {
  _effectSource.SetCueName(std::move(cue));
  _effectSource.Play();
}

Task<> CriVoicePlayer::Create(bool isAuto, std::string melodyId, std::string costume) {
  // Automatic play skips the costume's voice.
  if (!isAuto && !costume.empty()) _isVoice = co_await AddCostumeVoice(melodyId, costume);
  _comboCueSheet = _isVoice ? CostumeCueSheet : isAuto ? "v_pova" : "v_don";
  // `AddCostumeVoice` has already registered its own sheet when it succeeds.
  if (!_isVoice) Audio::Instance().AddCueSheet(_comboCueSheet, fmt::format("Cri/{}.acb", _comboCueSheet));
}

Task<bool> CriVoicePlayer::AddCostumeVoice(std::string melodyId, std::string costume) {
  KelmoCostumeLoader loader(costume);
  co_await loader.BindRequestAsync();
  const CostumeBonusData bonus = co_await loader.LoadBonusDataFileAsync();
  // Leaves before anything is registered, so the caller can fall back to a standard voice.
  if (!bonus.HasVoiceFor(melodyId)) co_return false;
  loader.AddVoice(CostumeCueSheet, "MelodyPlay.acb");
  co_return true;
}

void CriVoicePlayer::Destroy() { Audio::Instance().RemoveCueSheet(_comboCueSheet); }

void CriVoicePlayer::StartCombo(int index) {
  // Index 5 gives "Combo5" for a costume and "v_don_wu_gm_cmb_05_1p" for the standard voice.
  Play(_isVoice ? fmt::format("Combo{}", index) : fmt::format("{}_wu_gm_cmb_{:02}_1p", _comboCueSheet, index));
}

void CriVoicePlayer::StartFullCombo() { Play(_isVoice ? "Full" : _comboCueSheet + "_wu_gm_flcmb_1p"); }

void CriVoicePlayer::Play(std::string cue) {
  _comboSource.SetCue(_comboCueSheet, std::move(cue));
  // Read at each call, so a changed setting applies from the next voice on.
  _comboSource.SetVolume(UserInformation::MelodyPlaySettingProperty().SEVolumeToCriValue());
  _comboSource.Play();
}

}  // namespace KELMO_APP::Scene::MelodyPlay
