#pragma once

#include "framework/scene/scene_base.h"

namespace KELMO_APP::Scene::StartUp {

/// The first scene, and the one that every fatal failure returns to. It loads the player's record, gets in step with
/// the server, and waits for a tap.
class StartUpSceneMaterial : public SceneMaterialBase {
 public:
  static StartUpSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  static void OnScreenClick();
};

}  // namespace KELMO_APP::Scene::StartUp
