#pragma once

#include "framework/scene/scene_category.h"
#include "framework/scene/scene_parameter.h"

namespace KELMO_APP::Scene::Base {

/// A scene's content. It is inactive while `Materialize` runs, so no `OnCreate` below it has run by then, and none ever
/// does when the scene is left before it is shown.
class SceneMaterialBase : public Component {
 public:
  /// Loads data, talks to the server and fills the screen. What it throws leads to the system-error dialog.
  virtual Task<> Materialize() = 0;
  /// Saves what changed. It also runs after a `Materialize` that failed or was abandoned.
  virtual Task<> Cleanup() { co_return; }

  /// Negative for the loading screen's own time.
  virtual float SceneStartFadeOutTime() const { return -1; }
  virtual bool IsCleanupGarbageCollection() const { return false; }
  virtual bool IsFocusScene() const { return false; }
  virtual void OnNoticeCommandReceived(NoticeCommand /*command*/) {}
  /// Called after the logical screen has changed size.
  virtual void Reload(bool /*isMaterializing*/) {}

  void SetParameters(SceneParameters parameters) { _parameters = std::move(parameters); }

  /// The first parameter of type T, or the fallback.
  template <class T>
  T GetParameter(T fallback = {}) const {
    for (const SceneParameter& parameter : _parameters) {
      if (auto value = parameter.As<T>()) return std::move(*value);
    }
    return fallback;
  }

 protected:
  SceneParameters _parameters;
};

/// The lasting half of a scene: it loads and holds the scene's material.
class SceneControllerBase : public Component {
 public:
  static constexpr const char* SceneMaterialDirectoryName = "Scene";

  SceneControllerBase(SceneCategory scene, std::string materialPath)
      : _scene(scene), _materialPath(std::move(materialPath)) {}

  /// The resource path of the material of that name.
  static std::string ResourcePathOf(std::string_view materialPath);
  virtual std::string MaterialResourcePath() const { return ResourcePathOf(_materialPath); }

  Task<> LoadMaterial(SceneParameters parameters);
  Task<> Cleanup();
  void OnNoticeCommandReceived(NoticeCommand command);
  void Reload();

  SceneCategory Scene() const { return _scene; }
  bool IsMaterializing() const { return _isMaterializing; }
  float SceneStartFadeOutTime() const { return _material->SceneStartFadeOutTime(); }
  bool IsCleanupGarbageCollection() const { return _material && _material->IsCleanupGarbageCollection(); }
  bool IsFocusScene() const { return _material->IsFocusScene(); }

 private:
  SceneCategory _scene;
  std::string _materialPath;
  Ref<SceneMaterialBase> _material;
  bool _isMaterializing = false;
};

}  // namespace KELMO_APP::Scene::Base
