#pragma once

#include <string_view>

namespace KELMO_APP::Scene::Base {

enum class SceneCategory {
  Undefined,
  Title,
  StartUp,
  MelodyPlay,
  MakeUser,
  Ranking,
  MelodyPlayResult,
  TimingSetting,
  SubscriptionAd,
  Announcement,
  BinaryTreeMelodySelect,
  PointPrizeExchange,
  EventResult,
  MelodySelectV6,
  StampMelodyListV6,
  GameOptionV6,
  MelodyPlaySettingV6,
  MyPage,
  GameDescriptionV6,
  DataHandling,
  SceneEnd,
};

/// The member's own name.
std::string_view ToString(SceneCategory scene);

/// A message from the platform to the current scene. Only `None` has a name; the others are plain numbers.
enum class NoticeCommand { None };

}  // namespace KELMO_APP::Scene::Base
