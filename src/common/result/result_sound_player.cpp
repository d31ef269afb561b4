/*
 * Plays the music, the counting loop and the spoken calls of the result screen. Calls go one at a
 * time: one that arrives while another sounds waits in a queue, and a timer as long as the current
 * cue starts the next. An equipped costume may replace the standard calls with its own voice,
 * which loads in the background, so early calls can still use the standard sheet.
 */
#include "common/result/result_sound_player.h"

#include "content/prize/prize_cache.h"
#include "content/prize/prize_loaders.h"
#include "data/user/user_information.h"

namespace KELMO_APP::Scene::MelodyPlayResult {

void ResultSoundPlayer::OnCreate() {
  const auto& settings = UserInformation::MelodyPlaySettingProperty();
  Audio::Instance().AddCueSheet(MusicSheet, "Cri/Result/jingle_result.acb");
  Audio::Instance().AddCueSheet(StandardSheet, "Cri/Result/result_se.acb");
  _bgmSource.SetVolume(settings.BGMVolumeToCriValue());
  _loopSource.SetVolume(settings.SEVolumeToCriValue());
  _callSource.SetVolume(settings.SEVolumeToCriValue());
  _bgmSource.Play();

  const std::string& costumeId = settings._costumeId;
  if (!costumeId.empty() && PrizeCache::Instance().IsEnabledPrize(PrizeType::Costume, costumeId)) {
    Start(BindVoice(costumeId, UserInformation::Property()._melodyId));
  }
}

void ResultSoundPlayer::OnDestroy() {
  StopCharacterSE();
  _bgmSource.Stop();
  _loopSource.Stop();
  Audio::Instance().RemoveCueSheet(MusicSheet);
  Audio::Instance().RemoveCueSheet(StandardSheet);
  if (_isVoice) Audio::Instance().RemoveCueSheet(VoiceSheet);
}

Task<> ResultSoundPlayer::BindVoice(std::string costumeId, std::string melodyId) {
  try {
    KelmoCostumeLoader loader(costumeId);
    co_await loader.BindRequestAsync();
    const CostumeBonusData bonus = co_await loader.LoadBonusDataFileAsync();
    if (!bonus.HasVoiceFor(melodyId)) co_return;
    loader.AddVoice(VoiceSheet, "Result.acb");
    // Set only once the sheet is added, because Play picks the sheet by it and OnDestroy removes
    // the sheet by it.
    _isVoice = true;
  } catch (const std::exception&) {
    // The built-in calls serve when the costume cannot be read.
  }
}

// Returns the cue's length in milliseconds, or 0 when the call was queued instead of started.
int ResultSoundPlayer::Play(Call call) {
  if (std::exchange(_isPlaying, true)) {
    _soundQueue.push_back(call);
    return 0;
  }
  _callSource.SetCue(_isVoice ? VoiceSheet : StandardSheet, _isVoice ? call.voice : call.standard);
  _callSource.Play();
  const int length = Audio::Instance().CueLengthMs(_callSource.CueSheetName(), _callSource.CueName());
  _callTimer = Timer(length / 1000.0).Subscribe(*this, [this] { PlayNext(); });
  return length;
}

void ResultSoundPlayer::PlayNext() {
  // Must be cleared before Play, which would otherwise put the call back in the queue.
  _isPlaying = false;
  if (_soundQueue.empty()) return;
  const Call call = _soundQueue.front();
  _soundQueue.pop_front();
  Play(call);
}

void ResultSoundPlayer::StopCharacterSE() {
  // Without this, the old timer could still fire and cut into a call started after the stop.
  _callTimer.Stop();
  _callSource.Stop();
  _soundQueue.clear();
  _isPlaying = false;
}

void ResultSoundPlayer::PlayCount() {
  // Stopping first makes the sound start over on each count.
  _loopSource.Stop();
  _loopSource.Play();
}

}  // namespace KELMO_APP::Scene::MelodyPlayResult
