#pragma once

#include "framework/scene/loading_screen_switcher.h"
#include "framework/scene/scene_base.h"
#include "framework/utility/observer_handler.h"
#include "framework/utility/singleton.h"

namespace KELMO_APP::Scene::Base {

/// A transition that has to wait for `Materialize` to end.
struct MaterializingParameter {
  SceneCategory scene;
  SceneParameters parameters;
};

/// Gives every scene a fresh event system, so that no press carries over, and remembers whether input is wanted.
class EventSystemRecycle : public Component {
 public:
  void GenerateEventSystem();
  void Destroy();
  void SetActive(bool active);

 private:
  Ref<Node> _eventSystem;
  bool _isActive = true;
};

/// Frees what the scenes have let go of.
struct MemoryTerminator {
  /// Waits a frame first, for the nodes that are being destroyed.
  static Task<> Release();
  static void ExecuteGarbageCollection() { ReleaseUnusedResources(); }
};

/// Owns the one live scene, and changes it behind the loading screen.
class RootManager : public SingletonComponent<RootManager> {
 public:
  static constexpr SceneCategory GameStartScene = SceneCategory::StartUp;

  static RootManager& Build(Node& node);
  void AddScene(SceneCategory scene, Template<SceneControllerBase> controller);

  /// Does nothing when the loading screen already shows. A fade time of -1 is the loading screen's own.
  void SceneTransition(SceneCategory scene, float fadeSeconds, SceneParameters parameters = {});
  void SceneTransitionForDefaultTime(SceneCategory scene, SceneParameters parameters = {});
  /// For a scene that is still being built: it is left unseen once its `Materialize` has ended. The last call wins.
  void SceneTransitionWhileMaterializing(SceneCategory scene, SceneParameters parameters = {});
  /// Whichever of the two above suits the moment.
  void SafeSceneTransition(SceneCategory scene, SceneParameters parameters = {});
  /// The one way out of a fatal failure: drops whatever is going on and returns to the first scene.
  void ErrorSceneTransition();

  SceneCategory Scene() const;
  bool IsMelodySelectScenePlaying() const { return Scene() == SceneCategory::MelodySelectV6; }
  /// The last scene built whose material asks to be returned to.
  SceneCategory FocusScene() const { return _focusScene; }
  void SetFocusScene(SceneCategory scene) { _focusScene = scene; }
  bool IsFocusEvent() const { return _focusScene == SceneCategory::BinaryTreeMelodySelect; }
  /// Set by `ErrorSceneTransition`; the next load clears it.
  bool IsProcessErrorHandling() const { return _isProcessErrorHandling; }
  void SetProcessErrorHandling(bool handling) { _isProcessErrorHandling = handling; }
  bool IsLoadingScreenUp() const { return _loadingScreenSwitcher->IsDone(); }

  void LoadingShowMessageDialog(const std::string& text) { _loadingScreenSwitcher->ShowMessageDialog(text); }
  void LoadingCloseMessageDialog() { _loadingScreenSwitcher->CloseMessageDialog(); }
  /// Switches the UI's input on or off; the wish outlasts a change of scene.
  void SetEventSystemActive(bool active) { _eventSystemRecycle->SetActive(active); }

  // Messages from the platform.
  void ResizeScreen();
  void OnNoticeCommandReceived(std::string_view text);
  void OnNoticeCommandReceived(NoticeCommand command);
  const Observable<NoticeCommand>& NoticeCommandObservable() const { return _noticeCommandSubject; }

  // Hooks for the tiers above.
  const Observable<>& SceneBuiltObservable() const { return _sceneBuiltSubject; }
  const Observable<>& ErrorExitObservable() const { return _errorExitSubject; }

 private:
  void OnStart() override;

  void BuildScene(SceneCategory scene, SceneParameters parameters);
  Task<> SwapScene(ObserverHandler observer, SceneCategory scene, SceneParameters parameters);
  Task<> ReleaseScene();
  Task<> LoadScene(SceneCategory scene, SceneParameters parameters);
  void ShowBuiltScene();

  std::map<SceneCategory, Template<SceneControllerBase>> _sceneControllerHash;
  Ref<Node> _myTransform;
  Ref<LoadingScreenSwitcher> _loadingScreenSwitcher;
  Ref<EventSystemRecycle> _eventSystemRecycle;
  Ref<SceneControllerBase> _sceneController;
  std::optional<MaterializingParameter> _materializingParameter;
  SceneCategory _focusScene = SceneCategory::Undefined;
  bool _isProcessErrorHandling = false;
  Subject<NoticeCommand> _noticeCommandSubject;
  Subject<> _sceneBuiltSubject;
  Subject<> _errorExitSubject;
};

}  // namespace KELMO_APP::Scene::Base
