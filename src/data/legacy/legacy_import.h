#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/song/kelmo_melody_play_scored.h"

namespace KELMO_APP::NativeExisting {

/// The older app's record on one course of one song.
struct GameRecordScore {
  std::string MelodyId;
  Scene::KelmoMelodyCore::MelodyDifficulty Difficulty{};
  Scene::KelmoMelodyCore::ScoreItems ScoreItems{};
  bool IsClear = false;
  bool IsFullCombo = false;
  int LastDate = 0;
  int LastTime = 0;
  int TodayDate = 0;
};

struct GameRecordConverter {
  /// One record for each course that was played, from lines of 71 comma-separated fields. A line that is malformed,
  /// or repeats a song, is skipped.
  static std::vector<GameRecordScore> Convert(std::string_view data);
};

struct AndroidNameListConverter {
  /// The name that the older app stored as two-digit character numbers. A pair that names no character is skipped.
  static std::string ConvertNameList(std::string_view nameList);
};

/// Brings over what the game's older app left in `platform::LegacyStore`.
struct LegacyImport {
  /// For a player without an account: takes the older app's account, settings and records, and saves. False, with
  /// nothing changed, when the player has an account or the older app has none.
  static bool Run();
};

}  // namespace KELMO_APP::NativeExisting
