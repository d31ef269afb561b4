#include "app/wiring.h"
#include "framework/scene/root_manager.h"

namespace KELMO_APP::Wiring {
namespace {

using namespace KELMO_APP::Scene;

struct SceneRow {
  SceneCategory scene;
  Template<Component> material;
};

/// A scene's material is the resource "Scene/" followed by the scene's name.
std::vector<SceneRow> Scenes() {
  return {
      // One row a scene.
  };
}

}  // namespace

void RegisterScenes() {
  for (const SceneRow& row : Scenes()) {
    const std::string name(ToString(row.scene));
    Resources::Register(SceneControllerBase::ResourcePathOf(name), row.material);
    RootManager::Instance().AddScene(row.scene, [scene = row.scene, name](Node& node) -> auto& {
      return node.Add<SceneControllerBase>(scene, name);
    });
  }
}

}  // namespace KELMO_APP::Wiring
