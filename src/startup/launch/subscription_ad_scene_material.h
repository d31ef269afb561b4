#pragma once

#include "framework/scene/scene_base.h"

namespace KELMO_APP::Scene::SubscriptionAd {

/// Shows the server's picture notices on the way to the title, and reports those that were new to the player.
class SubscriptionAdSceneMaterial : public SceneMaterialBase {
 public:
  static SubscriptionAdSceneMaterial& Build(Node& node);

  Task<> Materialize() override;

 private:
  Task<> NextSceneAsync(std::vector<int> shownIds);
  Task<> ReadAccessNotificationAsync(std::vector<int> shownIds);

  std::vector<int> _unreadIds;
};

}  // namespace KELMO_APP::Scene::SubscriptionAd
