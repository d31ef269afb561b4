#pragma once

#include "content/song/kelmo_melody_attribute.h"
#include "engine/audio/audio.h"

namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Sound {

/// The base of the players of the song lists: it plays one song at a time from an archive, and clicks as the list
/// turns.
class SelectSoundPlayer : public Component {
 public:
  ~SelectSoundPlayer() override;

  /// Ignored while an archive is being opened, and while that song plays, so it can be called on every frame.
  virtual void Play(const KelmoMelodyAttribute& melody);
  virtual void Pause(bool isPause) { _bgmSource.Pause(isPause); }
  /// Also calls off a song whose archive is still being opened.
  void Stop();
  /// Stops, and lets go of the song's sound as well.
  void ForceStop();
  bool IsPlayed() const { return _isPlayed; }

  /// Tells which row is at the centre; each change clicks.
  void PlaySelect(int actualIndex);
  /// Keeps the next change of centre silent, for a jump that the player did not make.
  static void DisabledPlaySelect();

 protected:
  virtual void PlayProcess(const KelmoMelodyAttribute& melody) = 0;
  virtual void StopProcess();

  /// Plays the song from its own archive, over and over from its preview point. A failure is a system error.
  void StartPreview(const KelmoMelodyAttribute& melody);
  /// Plays the downloaded excerpt once, and then brings back the menu music and calls `onEnd`. An excerpt that cannot
  /// be opened plays nothing and calls `onFailed` instead.
  void StartAudition(const KelmoMelodyAttribute& melody, Action onEnd, Action onFailed);
  /// Lets the menu music stand in for a song, or for none.
  void StartMenuMusic(std::string melodyId = {});
  bool IsMenuMusicPlaying() const { return _isPlayed && _cueName.empty(); }

  std::string _melodyId;
  std::optional<int> _actualIndex;

 private:
  void Prepare(std::string melodyId, std::string cueName);
  Task<> Bind(std::filesystem::path archive);
  Task<> LoopPreview(std::uint32_t loopStartTime);
  Task<> PlayAuditionOnce(Action onEnd, Action onFailed);
  void PlayFrom(std::uint32_t milliseconds);

  CuePlayer _bgmSource;
  std::string _cueName;  ///< Also the name of its sheet; empty while there is none.
  Handle _routine;
  bool _isPlayed = false;
};

/// The tanuki's greeting on a song list, and its call when a play starts.
class SelectVoices : public Object {
 public:
  ~SelectVoices() override;

  void Greet();
  /// Takes the call from the worn costume if it has one for this song, and the play is not automatic. False when the
  /// costume could not be read.
  Task<bool> ChooseStartVoice(std::string melodyId);
  void PlayStartVoice();

 private:
  Task<> LoadCostumeVoice(std::string melodyId, std::string costumeId);

  CuePlayer _melodySelectSource;
  CuePlayer _gamePlaySource;
};

}  // namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Sound

namespace KELMO_APP::Scene {
using Common::OriginalMelodySelect::Contents::Sound::SelectSoundPlayer;
using Common::OriginalMelodySelect::Contents::Sound::SelectVoices;
}  // namespace KELMO_APP::Scene
