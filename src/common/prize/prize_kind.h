#pragma once

#include "content/prize/kelmo_possessions_prize_loader.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Common {

/// How the screens present each kind of prize. The server may name a kind that this version does not know: that one has
/// no title and no icon, and cannot be fetched.
struct PrizeKind {
  static bool IsKnown(PrizeType type) { return type >= PrizeType::Wallpaper && type <= PrizeType::Costume; }
  static std::string Title(PrizeType type) { return IsKnown(type) ? KelmoPrizeConstant::PrizeTitles[int(type)] : ""; }
  /// The icons of the costume, the skin and the theme show those that the game comes with.
  static Sprite GetIcon(PrizeType type);
  /// The place in the player record of the equipped prize of that kind; null for a kind that is not equipped.
  static std::string* Equipped(PrizeType type);
  /// Equips the prize, and saves.
  static void Equip(PrizeType type, std::string id);
};

}  // namespace KELMO_APP::Scene::Common
