#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::MelodyPlaySettingV6 {

/// The play options, which travel as one word. Each group holds one choice at a time; its "index" counts its choices
/// from 0, which is none.
struct MelodyPlaySettingDefine {
  enum class OptionType { Speed, Special, Contrary, Random, Level };
  enum class OptionBits { Speed = 3, Special = 0x2C, Contrary = 16, Random = 0xC0 };
  enum class Option {
    None = 0,
    SpeedX2 = 1,
    SpeedX3 = 2,
    SpeedX4 = 3,
    Invisible = 4,
    Perfect = 8,
    Contrary = 16,
    Auto = 32,
    Capricious = 64,
    Random = 128,
    Challenge = 256,
  };

  enum class SpeedOption { None, SpeedX2, SpeedX3, SpeedX4, Max };
  enum class SpecialOption { None, Invisible, Perfect, Auto, Max };
  enum class ContraryOption { None, Contrary, Max };
  enum class RandomOption { None, Capricious, Random, Max };

  /// The groups that have bits in the word.
  static constexpr std::array Groups{OptionType::Speed, OptionType::Special, OptionType::Contrary, OptionType::Random};
  static constexpr std::array OptionIconName{"Speed", "Special", "Contrary", "Random"};
};

/// Reads, edits and describes the options word. For a type outside the four groups everything is 0 or empty.
struct MelodyPlaySettingUtility : MelodyPlaySettingDefine {
  /// Of several choices in one group, the first counts.
  static int GetOption(OptionType type, int options);
  static SpeedOption GetSpeedOption(int options) { return SpeedOption(GetOption(OptionType::Speed, options)); }
  static SpecialOption GetSpecialOption(int options) { return SpecialOption(GetOption(OptionType::Special, options)); }
  static ContraryOption GetContraryOption(int options) {
    return ContraryOption(GetOption(OptionType::Contrary, options));
  }
  static RandomOption GetRandomOption(int options) { return RandomOption(GetOption(OptionType::Random, options)); }

  /// The word with one group replaced.
  static int UpdateOption(OptionType type, int index, int options);
  /// The bits of one choice.
  static int GetOptionValue(OptionType type, int index);
  /// Any choices but Auto.
  static int GetRandomMelodyPlayOption();

  static std::vector<std::string> GetNames(OptionType type);
  static std::string GetInfo(OptionType type, int index);
};

/// The pictures of the options.
struct IconTextureHolder {
  /// Empty for index 0.
  static Sprite GetIcon(MelodyPlaySettingDefine::OptionType type, int index);
  static std::vector<Sprite> GetIcons(MelodyPlaySettingDefine::OptionType type);
};

}  // namespace KELMO_APP::Scene::MelodyPlaySettingV6

namespace KELMO_APP {
using Scene::MelodyPlaySettingV6::IconTextureHolder;
using Scene::MelodyPlaySettingV6::MelodyPlaySettingDefine;
using Scene::MelodyPlaySettingV6::MelodyPlaySettingUtility;
}  // namespace KELMO_APP
