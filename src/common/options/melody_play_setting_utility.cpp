/*
 * Converts between the packed options word and the choice index of each group, and supplies the
 * names, descriptions and icons of the choices. One table, built on first use, holds the groups
 * with their masks and choices, and lookups by index go through a helper that answers an unknown
 * one with an empty choice. No options are kept here: callers pass a word in and get a new one
 * back.
 */
#include "common/options/melody_play_setting_utility.h"

namespace KELMO_APP::Scene::MelodyPlaySettingV6 {
namespace {

using OptionType = MelodyPlaySettingDefine::OptionType;
using OptionBits = MelodyPlaySettingDefine::OptionBits;
using Option = MelodyPlaySettingDefine::Option;

struct Choice {
  Option bits;
  const char* name;
  const char* info;
};

struct Group {
  OptionBits mask;
  std::vector<Choice> choices;
};

// A choice's place in its list is its index, so the order has to match SpeedOption, SpecialOption,
// ContraryOption and RandomOption, to which the header casts what GetOption returns.
const Group& GroupOf(OptionType type) {
  constexpr Choice None{Option::None, "なし", "演奏オプションなしであそびます"};
  static const std::map<OptionType, Group> Groups{
      {OptionType::Speed,
       {OptionBits::Speed,
        {None,
         {Option::SpeedX2, "ばいそく", "音符のはやさを２倍にしてあそびます"},
         {Option::SpeedX3, "さんばい", "音符のはやさを３倍にしてあそびます"},
         {Option::SpeedX4, "よんばい", "音符のはやさを４倍にしてあそびます"}}}},
      {OptionType::Special,
       {OptionBits::Special,
        {None,
         {Option::Invisible, "ドロン", "音符が見えない状態であそびます"},
         {Option::Perfect, "かんぺき", "不可を出した時点で演奏が終わります"},
         {Option::Auto, "オート", "オートで演奏します"}}}},
      {OptionType::Contrary,
       {OptionBits::Contrary, {None, {Option::Contrary, "あべこべ", "音符のドンとカッを逆にしてあそびます"}}}},
      {OptionType::Random,
       {OptionBits::Random,
        {None,
         {Option::Capricious, "きまぐれ", "音符のドン／カッがちょっとだけ入れかわります"},
         {Option::Random, "でたらめ", "音符のドン／カッがかなり入れかわります"}}}},
  };
  static const Group NoGroup{};
  return Groups.contains(type) ? Groups.at(type) : NoGroup;
}

// An index out of range gives a choice without bits and with empty, non-null strings, which
// GetInfo needs to build its result.
Choice ChoiceOf(OptionType type, int index) {
  const auto& choices = GroupOf(type).choices;
  return index >= 0 && index < std::ssize(choices) ? choices[index] : Choice{Option::None, "", ""};
}

}  // namespace

int MelodyPlaySettingUtility::GetOption(OptionType type, int options) {
  // The speed is a number; every other choice is a bit of its own.
  if (type == OptionType::Speed) return options & static_cast<int>(OptionBits::Speed);
  // Starts at 1, as None has no bit to test. With 0x24, which is Invisible and Auto together,
  // Special gives 1.
  for (int index = 1; index < std::ssize(GroupOf(type).choices); ++index) {
    if (options & GetOptionValue(type, index)) return index;
  }
  return 0;
}

// Clears the group before setting the choice, so that no older one stays beside it: 9 is Perfect
// with SpeedX2, and Special index 3 turns it into (9 & ~0x2C) | 32 = 33. An index out of range
// just clears the group.
int MelodyPlaySettingUtility::UpdateOption(OptionType type, int index, int options) {
  return (options & ~static_cast<int>(GroupOf(type).mask)) | GetOptionValue(type, index);
}

int MelodyPlaySettingUtility::GetOptionValue(OptionType type, int index) {
  return static_cast<int>(ChoiceOf(type, index).bits);
}

int MelodyPlaySettingUtility::GetRandomMelodyPlayOption() {
  int options = 0;
  for (const OptionType type : Groups) {
    // Auto's index serves as the end of the draw, which leaves 0 to 2 for Special.
    const int end =
        type == OptionType::Special ? static_cast<int>(SpecialOption::Auto) : std::ssize(GroupOf(type).choices);
    options = UpdateOption(type, Random::Range(0, end), options);
  }
  return options;
}

std::vector<std::string> MelodyPlaySettingUtility::GetNames(OptionType type) {
  std::vector<std::string> names;
  for (const Choice& choice : GroupOf(type).choices) names.emplace_back(choice.name);
  return names;
}

std::string MelodyPlaySettingUtility::GetInfo(OptionType type, int index) { return ChoiceOf(type, index).info; }

Sprite IconTextureHolder::GetIcon(OptionType type, int index) {
  // This also turns away Level, for which OptionIconName has no entry, so that at() would throw.
  if (ChoiceOf(type, index).bits == Option::None) return {};
  const char* group = MelodyPlaySettingDefine::OptionIconName.at(static_cast<std::size_t>(type));
  return Sprite::Load(fmt::format("Common/options/{}{}", group, index));
}

std::vector<Sprite> IconTextureHolder::GetIcons(OptionType type) {
  std::vector<Sprite> icons;
  for (int index = 0; index < std::ssize(GroupOf(type).choices); ++index) icons.push_back(GetIcon(type, index));
  return icons;
}

}  // namespace KELMO_APP::Scene::MelodyPlaySettingV6
