#pragma once

#include "engine/audio/audio.h"
#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// Sounds the drum. Volumes here run from 0 to 1.
class InputSoundPlayerBase : public Component {
 public:
  /// `fileName` is a built-in set, a prize, empty for the standard set, or "none".
  virtual Task<> Create(std::string fileName, float volume) = 0;
  virtual void Destroy() = 0;
  /// Sounds the `InputPoint` bits; a kind that has sounded rests for `time` frames.
  virtual void StartInput(int input, int time) = 0;
};

class SoundEffectPlayerBase : public Component {
 public:
  virtual void Create(float volume) = 0;
  virtual void Destroy() = 0;
  virtual void StartBalloon() = 0;
  virtual void StartClear() = 0;
  virtual void StartFullCombo() = 0;
  virtual void StartFail() = 0;
  virtual void StartMiss() = 0;
};

/// Calls out the combos.
class VoicePlayerBase : public Component {
 public:
  virtual Task<> Create(bool isAuto, std::string melodyId, std::string costume) = 0;
  virtual void Destroy() = 0;
  virtual void StartCombo(int index) = 0;
  virtual void StartFullCombo() = 0;
};

class CriInputSoundPlayer : public InputSoundPlayerBase {
 public:
  Task<> Create(std::string fileName, float volume) override;
  void Destroy() override;
  void StartInput(int input, int time) override;

 private:
  struct Voice {
    int bits;
    CuePlayer source;
    std::int64_t restsUntil = -1;  ///< A frame number.
  };

  std::array<Voice, 2> _voices{{{InputPoint::Dons, {"", "don"}}, {InputPoint::Katsus, {"", "katsu"}}}};
  std::string _fileName;
};

class CriSoundEffectPlayer : public SoundEffectPlayerBase {
 public:
  void Create(float volume) override;
  void Destroy() override;
  void StartBalloon() override { Play("baloon"); }
  void StartClear() override { Play("se_enso_fin_clear_att4"); }
  void StartFullCombo() override { Play("se_enso_fin_full_att3"); }
  void StartFail() override { Play("se_enso_fin_ng_att4"); }
  void StartMiss() override { Play("vepz_combobreak_pst"); }

 private:
  void Play(std::string cue);

  CuePlayer _effectSource{"kelmo_se", ""};
};

/// Uses the costume's own voice where it has one for the song.
class CriVoicePlayer : public VoicePlayerBase {
 public:
  Task<> Create(bool isAuto, std::string melodyId, std::string costume) override;
  void Destroy() override;
  void StartCombo(int index) override;
  void StartFullCombo() override;

 private:
  Task<bool> AddCostumeVoice(std::string melodyId, std::string costume);
  void Play(std::string cue);

  CuePlayer _comboSource;
  std::string _comboCueSheet;
  bool _isVoice = false;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
