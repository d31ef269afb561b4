#pragma once

#include <deque>
#include <string>

#include "engine/audio/audio.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Scene::MelodyPlayResult {

/// The sounds of a result screen: its music, which starts by itself, the ticking of the tally, and the calls, which
/// take turns and are spoken by the costume if it has a voice. Add it to a node: `node.Add<ResultSoundPlayer>()`.
class ResultSoundPlayer : public Component {
 public:
  /// Each gives the call's length in milliseconds, or 0 when it must wait for another to end.
  int PlayClear() { return Play({"vepz_don042pst", "Clear"}); }
  int PlayFail() { return Play({"vepz_don041pst", "Miss"}); }
  int PlayFullCombo() { return Play({"vepz_don040pst", "Full"}); }
  int PlayBestScore() { return Play({"vepz_jikobest_pst", "Best"}); }
  void StopCharacterSE();

  void PlayCount();
  void StopLoopSE() { _loopSource.Stop(); }

  void PauseBGM(bool isPause) { _bgmSource.Pause(isPause); }

 private:
  /// A call's cue in the built-in sheet and in a costume's.
  struct Call {
    const char* standard;
    const char* voice;
  };

  static constexpr const char* MusicSheet = "jingle_result";
  static constexpr const char* StandardSheet = "result_se";
  static constexpr const char* VoiceSheet = "voice";

  void OnCreate() override;
  void OnDestroy() override;

  Task<> BindVoice(std::string costumeId, std::string melodyId);
  int Play(Call call);
  void PlayNext();

  CuePlayer _bgmSource{MusicSheet, "bgm"};
  CuePlayer _loopSource{StandardSheet, "soulcnt"};
  CuePlayer _callSource;
  std::deque<Call> _soundQueue;
  Handle _callTimer;
  bool _isPlaying = false;
  bool _isVoice = false;
};

}  // namespace KELMO_APP::Scene::MelodyPlayResult
