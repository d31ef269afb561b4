#pragma once

#include <array>
#include <filesystem>

#include "content/song/kelmo_melody_attribute.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {

/// The names, limits and colours that everything about songs shares.
struct KelmoCoreCommonConstant {
  static constexpr char AttributeFileName[] = "Info.btas";
  static constexpr char AnimationFileName[] = "Anim.btas";
  static constexpr char AuditionMelodyFileName[] = "__audition__";
  static constexpr char RandomMelodyId[] = "randomselect";
  static constexpr char TimingAdjustmentMelodyId[] = "tmap4";

  /// How many rights-managed songs the device may hold.
  static constexpr int MaxDownloadCount = 200;

  /// The full gauge, and the gauge that clears a song, by `MelodyDifficulty`.
  static constexpr float MeterMax = 10000;
  static constexpr std::array<float, MelodyDifficultyCount> MeterLimits{6000, 7000, 7000, 8000, 8000};

  /// By `MelodyDifficulty`. The last two differ in colour only.
  static constexpr std::array<const char*, MelodyDifficultyCount> DifficultyName{"かんたん", "ふつう", "むずかしい",
                                                                                 "おに", "おに"};
  static constexpr Color DifficultyColor = Color::Black();
  static constexpr Color MaxDifficultyColor = Color::Rgb(113, 53, 219);

  /// By the position that `GetCategoryIndex` gives.
  static constexpr std::array Colors{
      Color::Rgb(255, 255, 255), Color::Rgb(30, 160, 190), Color::Rgb(255, 153, 0),  Color::Rgb(203, 209, 232),
      Color::Rgb(255, 83, 134),  Color::Rgb(143, 212, 31), Color::Rgb(209, 163, 20), Color::Rgb(157, 118, 191),
      Color::Rgb(255, 91, 20),   Color::Rgb(245, 50, 70),  Color::Rgb(30, 190, 160), Color::Rgb(255, 0, 0),
  };

  /// A category's position in the list. Throws `std::invalid_argument` for a key that has none under that sort.
  static int GetCategoryIndex(SortKind sortKind, int key);
  static int GetCategoryIndex(SortKind sortKind, const KelmoMelodyAttribute& melody);

  static std::filesystem::path AuditionMelodyFilePath();
  static std::filesystem::path DownloadMelodyFilePath();
  static void DeleteAuditionFile();
  /// Leaves a transfer that is under way alone.
  static void DeleteDownloadFile();
};

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
