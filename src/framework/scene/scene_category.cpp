/*
 * Turns a scene category into its name, which the root manager uses for the scene's node and in
 * its error messages.
 */
#include "framework/scene/scene_category.h"

#include <array>

namespace KELMO_APP::Scene::Base {

std::string_view ToString(SceneCategory scene) {
  // Indexed by the enumerator's value, so the order must match the enumeration: `StartUp` is 2 and
  // finds the third entry. A member added to one list alone would shift the names after it.
  static constexpr std::array Names{"Undefined",
                                    "Title",
                                    "StartUp",
                                    "MelodyPlay",
                                    "MakeUser",
                                    "Ranking",
                                    "MelodyPlayResult",
                                    "TimingSetting",
                                    "SubscriptionAd",
                                    "Announcement",
                                    "BinaryTreeMelodySelect",
                                    "PointPrizeExchange",
                                    "EventResult",
                                    "MelodySelectV6",
                                    "StampMelodyListV6",
                                    "GameOptionV6",
                                    "MelodyPlaySettingV6",
                                    "MyPage",
                                    "GameDescriptionV6",
                                    "DataHandling",
                                    "SceneEnd"};
  // `at` throws for a value past `SceneEnd`, which is 20; a negative one turns into a huge index
  // and throws as well.
  return Names.at(static_cast<std::size_t>(scene));
}

}  // namespace KELMO_APP::Scene::Base
