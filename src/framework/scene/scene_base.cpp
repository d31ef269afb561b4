/*
 * Loads a scene's material, runs its `Materialize`, and later passes clean-up, platform commands
 * and resizes on to it.
 */
#include "framework/scene/scene_base.h"

namespace KELMO_APP::Scene::Base {

std::string SceneControllerBase::ResourcePathOf(std::string_view materialPath) {
  return fmt::format("{}/{}", SceneMaterialDirectoryName, materialPath);
}

Task<> SceneControllerBase::LoadMaterial(SceneParameters parameters) {
  // Raised before the first wait, so a transition requested while the template loads is parked
  // too.
  _isMaterializing = true;
  const std::string path = MaterialResourcePath();
  const Template<Component> build = co_await Resources::LoadTemplate(path);
  // A missing template and one that builds another type both leave `_material` null and end in the
  // exception below.
  if (build) _material = dynamic_cast<SceneMaterialBase*>(&Instantiate(build, GetNode(), "Material"));
  if (!_material) throw std::logic_error(fmt::format("Materialの読込に失敗しました >> [{}]", path));

  // Must come first, since `Materialize` may read the parameters.
  _material->SetParameters(std::move(parameters));
  co_await _material->Materialize();
  _isMaterializing = false;
}

Task<> SceneControllerBase::Cleanup() {
  if (_material) {
    co_await _material->Cleanup();
  } else {
    co_await NextFrame();
  }
}

void SceneControllerBase::OnNoticeCommandReceived(NoticeCommand command) {
  if (_material) _material->OnNoticeCommandReceived(command);
}

void SceneControllerBase::Reload() {
  if (_material) _material->Reload(_isMaterializing);
}

}  // namespace KELMO_APP::Scene::Base
