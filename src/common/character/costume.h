#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/prize/prize_loaders.h"

namespace KELMO_APP::UI {

/// The pictures that one kind of screen shows of a costume.
struct Costume {
  enum class Use { Game, Menu, Result };

  /// The tanuki in its own festival coat.
  static Costume Default(Use use);
  /// Gives the default for an empty id or one that was never downloaded. Throws when its archive is damaged.
  static Task<Costume> LoadAsync(std::string id, Use use);
  /// Gives the default for a damaged archive too.
  static Task<Costume> LoadOrDefaultAsync(std::string id, Use use);

  /// A result's are the two idle pictures, the three of failure and the seven of success.
  std::vector<Sprite> pictures;
  /// Read for the menus only; the default has none.
  std::optional<CostumeBonusData> bonus;
};

}  // namespace KELMO_APP::UI
