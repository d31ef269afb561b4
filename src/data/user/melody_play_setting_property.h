#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/json/fields.h"

namespace KELMO_APP::Contents::User {

/// How the player likes to play. An empty id means the standard skin, sound or costume.
struct MelodyPlaySettingProperty {
  static constexpr float BaseDelay = 5;  ///< Milliseconds in one timing step.
  static constexpr int MaxTiming = 99;
  static constexpr int MaxVolume = 10;

  /// The timing offset in steps. Each kind of audio output has its own; this is the running one's.
  int Timing() const { return _isMelodyPlaySonicSync ? _sonicSyncTiming : _timing; }
  void SetTiming(int steps) { (_isMelodyPlaySonicSync ? _sonicSyncTiming : _timing) = steps; }
  /// The same in milliseconds.
  float MelodyPlayTiming() const { return static_cast<float>(Timing()) * BaseDelay; }

  float BGMVolumeToCriValue() const { return static_cast<float>(_bgmVolume) / MaxVolume; }
  float SEVolumeToCriValue() const { return static_cast<float>(_seVolume) / MaxVolume; }

  int _timing = 0;
  int _sonicSyncTiming = 0;
  bool _isPlayShow = false;
  int _kelmoSize = 0;  ///< Large, medium, small, or both drums.
  bool _isTransparent = true;
  std::string _kelmoSkinId;
  std::string _kelmoSoundId;
  std::string _costumeId;
  bool _is3d = false;
  int _bgmVolume = MaxVolume;
  int _seVolume = MaxVolume;
  int _level = 0;            ///< 0 shows every effect; 1 and 2 show fewer.
  bool _isSonicSync = true;  ///< Use the low-latency output from the next launch on.
  JSON_FIELDS(MelodyPlaySettingProperty, _timing, _sonicSyncTiming, _isPlayShow, _kelmoSize, _isTransparent,
              _kelmoSkinId, _kelmoSoundId, _costumeId, _is3d, _bgmVolume, _seVolume, _level, _isSonicSync)

  void OnRead() {
    _timing = std::clamp(_timing, -MaxTiming, MaxTiming);
    _sonicSyncTiming = std::clamp(_sonicSyncTiming, -MaxTiming, MaxTiming);
    _kelmoSize = std::clamp(_kelmoSize, 0, 3);
    _bgmVolume = std::clamp(_bgmVolume, 0, MaxVolume);
    _seVolume = std::clamp(_seVolume, 0, MaxVolume);
    _level = std::clamp(_level, 0, 2);
  }

  bool _isMelodyPlaySonicSync = false;  ///< This run's audio was started with the low-latency output.
};

/// The options word that the next play starts with. Not stored.
struct MelodyPlayOptionProperty {
  int Options = 0;
};

/// How late the sound device plays. Found anew at each launch, so never saved.
struct MelodyPlayLatencyProperty {
  bool IsLatency = false;
  std::uint32_t Latency = 0;  ///< In milliseconds.
};

}  // namespace KELMO_APP::Contents::User
