/*
 * Turns a course into its symbol, colours and name, and a crown into its sprite. Enum values index
 * the tables directly, so a table and its enum must change together and keep the same order. The
 * checked at() throws std::out_of_range for a value without an entry.
 */
#include "common/difficulty/difficulty_art.h"

#include <array>

#include "content/song/kelmo_core_common_constant.h"

namespace KELMO_APP::UI {
namespace {

struct Look {
  std::string_view symbol;
  Color accent;
  Color tint;
};

// The symbol doubles as the file name: "Easy" loads Common/difficulty/Easy.
constexpr std::array<Look, MelodyDifficultyCount> Looks{{
    {"Easy", Color::Hex(0x7CCB5A), Color::Hex(0xDDF3C8)},
    {"Normal", Color::Hex(0x4FB4F5), Color::Hex(0xD0ECFF)},
    {"Hard", Color::Hex(0xFFB43A), Color::Hex(0xFFE9B8)},
    {"Mania", Color::Hex(0xFF5A4E), Color::Hex(0xFFD6D2)},
    {"Max", Color::Hex(0xA97BF0), Color::Hex(0xE6D8FF)},
}};

const Look& LookOf(MelodyDifficulty difficulty) { return Looks.at(static_cast<size_t>(difficulty)); }

Sprite Load(std::string_view name) { return Sprite::Load("Common/difficulty/" + std::string(name)); }

}  // namespace

Sprite DifficultyArt::Symbol(MelodyDifficulty difficulty) { return Load(LookOf(difficulty).symbol); }
Color DifficultyArt::Accent(MelodyDifficulty difficulty) { return LookOf(difficulty).accent; }
Color DifficultyArt::Tint(MelodyDifficulty difficulty) { return LookOf(difficulty).tint; }

Text& DifficultyArt::ShowName(Text& label, MelodyDifficulty difficulty) {
  using Constant = KelmoCoreCommonConstant;
  label.SetColor(difficulty == MelodyDifficulty::Max ? Constant::MaxDifficultyColor : Constant::DifficultyColor);
  return label.SetText(Constant::DifficultyName.at(static_cast<size_t>(difficulty)));
}

Sprite DifficultyArt::CrownSprite(Crown crown) {
  // In the order of Crown: Clear is 1 and so loads CrownSilver, FullCombo is 2 and loads
  // CrownGold.
  constexpr std::array Names{"CrownNone", "CrownSilver", "CrownGold"};
  return Load(Names.at(static_cast<size_t>(crown)));
}

Sprite DifficultyArt::Star() { return Load("Star"); }
Sprite DifficultyArt::Branch() { return Load("Branch"); }

}  // namespace KELMO_APP::UI
