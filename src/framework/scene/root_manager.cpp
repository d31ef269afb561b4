/*
 * Replaces the one live scene while the loading screen hides the change. A transition fades the
 * cover in, and the end of that fade starts the build: the old scene is cleaned up and destroyed,
 * the new one is created inactive and materialized, and only then is it revealed. Ordinary
 * requests are dropped while the cover is up; one made during `Materialize` can be parked in
 * `_materializingParameter` and is built in place of the reveal. The error exit bypasses both
 * rules and starts a build of the first scene even under the cover.
 */
#include "framework/scene/root_manager.h"

#include <charconv>

#include "framework/dialog/dialog_driver.h"
#include "framework/environment/application_screen.h"
#include "framework/input/back_key.h"
#include "framework/utility/instantiator.h"

namespace KELMO_APP::Scene::Base {

void EventSystemRecycle::GenerateEventSystem() {
  Destroy();
  _eventSystem = GetNode().AddChild("EventSystem").SetActive(_isActive);
  _eventSystem->Add<EventSystem>();
}

void EventSystemRecycle::Destroy() {
  if (_eventSystem) _eventSystem->SetActive(false).Destroy();
  _eventSystem = nullptr;
}

void EventSystemRecycle::SetActive(bool active) {
  // Kept even when no event system exists, because `GenerateEventSystem` applies it to the next
  // one.
  _isActive = active;
  if (_eventSystem) _eventSystem->SetActive(active);
}

Task<> MemoryTerminator::Release() {
  co_await NextFrame();
  ExecuteGarbageCollection();
}

void RootManager::AddScene(SceneCategory scene, Template<SceneControllerBase> controller) {
  // `emplace` keeps the first controller when the scene is already registered, and the failed
  // insertion becomes the exception.
  if (!_sceneControllerHash.emplace(scene, std::move(controller)).second) {
    throw std::logic_error(fmt::format("the scene {} has two controllers", ToString(scene)));
  }
}

void RootManager::OnStart() {
  _loadingScreenSwitcher->Run();
  BuildScene(GameStartScene, {});
}

void RootManager::SceneTransition(SceneCategory scene, float fadeSeconds, SceneParameters parameters) {
  // The cover counts as up from the first frame of the fade-out to the end of the reveal, so a
  // second press during either is dropped, not queued.
  if (IsLoadingScreenUp()) return;
  _loadingScreenSwitcher->ExecuteFadeOut(
      [this, scene, parameters = std::move(parameters)]() mutable { BuildScene(scene, std::move(parameters)); },
      fadeSeconds);
}

void RootManager::SceneTransitionForDefaultTime(SceneCategory scene, SceneParameters parameters) {
  SceneTransition(scene, LoadingScreenSwitcher::DefaultAnimationTimeSeconds, std::move(parameters));
}

void RootManager::SceneTransitionWhileMaterializing(SceneCategory scene, SceneParameters parameters) {
  if (!_sceneController || !_sceneController->IsMaterializing() || _isProcessErrorHandling) return;
  _materializingParameter = {scene, std::move(parameters)};
}

void RootManager::SafeSceneTransition(SceneCategory scene, SceneParameters parameters) {
  if (!_sceneController || _isProcessErrorHandling) return;
  if (_sceneController->IsMaterializing()) {
    SceneTransitionWhileMaterializing(scene, std::move(parameters));
  } else {
    SceneTransitionForDefaultTime(scene, std::move(parameters));
  }
}

void RootManager::ErrorSceneTransition() {
  // Set before the dialogs are cleared and the subscribers told, so that a `SafeSceneTransition`
  // they make is refused and `CancelIfLeavingForTitle` already ends their routines.
  _isProcessErrorHandling = true;
  InformationDialogDriver::Instance().Clear();
  NoticeDialogDriver::Instance().Clear();
  _errorExitSubject.OnNext();

  // `SceneTransition` would ignore the request under a raised cover, so that case builds directly.
  // `Run` first kills a fade-out still in progress, whose completion would otherwise build the
  // scene it was meant for.
  if (!IsLoadingScreenUp()) return SceneTransitionForDefaultTime(GameStartScene);
  _loadingScreenSwitcher->Run();
  BuildScene(GameStartScene, {});
}

SceneCategory RootManager::Scene() const {
  return _sceneController ? _sceneController->Scene() : SceneCategory::Undefined;
}

void RootManager::ResizeScreen() {
  ComponentExtension::OnNextFrameSubscribe(*this, [this] {
    if (ApplicationScreenThrottle::Resize() && _sceneController) _sceneController->Reload();
  });
}

void RootManager::OnNoticeCommandReceived(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Only text that is a number to its very end counts: "12" gives 12, while "12a" is ignored.
  // Empty text and a number too large for an int also end there, but leave `number` at 0, which
  // the overload below drops as `None`.
  if (end == text.data() + text.size()) OnNoticeCommandReceived(NoticeCommand(number));
}

void RootManager::OnNoticeCommandReceived(NoticeCommand command) {
  if (command <= NoticeCommand::None) return;
  if (_sceneController) _sceneController->OnNoticeCommandReceived(command);
  _noticeCommandSubject.OnNext(command);
}

void RootManager::BuildScene(SceneCategory scene, SceneParameters parameters) {
  // Has to precede the registration below, or the new observer would be released with the old
  // ones.
  ObserverRegistry::AllObserverRelease();
  _materializingParameter.reset();
  const ObserverHandler observer({.onCompleted = [this] { ShowBuiltScene(); }});
  ObserverRegistry::ObserveCoroutine(observer, SwapScene(observer, scene, std::move(parameters)));
}

Task<> RootManager::SwapScene(ObserverHandler observer, SceneCategory scene, SceneParameters parameters) {
  if (_sceneController) co_await ReleaseScene();
  co_await LoadScene(scene, std::move(parameters));
  // A parked transition skips `OnCompleted`, so `ShowBuiltScene` does not run for the scene just
  // loaded and the cover stays up until the parked one is ready.
  if (auto deferred = std::exchange(_materializingParameter, std::nullopt)) {
    BuildScene(deferred->scene, std::move(deferred->parameters));
  } else {
    observer.OnCompleted();
  }
}

Task<> RootManager::ReleaseScene() {
  try {
    co_await _sceneController->Cleanup();
  } catch (...) {
    // On the way out of an error there is no dialog left to show, and the scene has to go regardless.
    if (!_isProcessErrorHandling) throw;
    ReportError(std::current_exception());
  }

  // Asked now because the answer comes from the material, which goes with the node on the next
  // line.
  const bool collect = _sceneController->IsCleanupGarbageCollection();
  // The member is emptied first, so until `LoadScene` fills it `Scene()` gives `Undefined` and the
  // null checks elsewhere hold.
  std::exchange(_sceneController, nullptr)->GetNode().SetActive(false).Destroy();
  _eventSystemRecycle->Destroy();
  if (collect) co_await MemoryTerminator::Release();
}

Task<> RootManager::LoadScene(SceneCategory scene, SceneParameters parameters) {
  _eventSystemRecycle->GenerateEventSystem();
  BackKeyObserver::Instance().Discard();
  // Whatever the failed scene had blocked, it will never free.
  if (std::exchange(_isProcessErrorHandling, false)) CanvasGroupRegistersWatcher::Instance().Reset();

  const auto controller = _sceneControllerHash.find(scene);
  if (controller == _sceneControllerHash.end()) {
    throw std::logic_error(fmt::format("the scene {} has no controller", ToString(scene)));
  }
  // The node stays inactive until `ShowBuiltScene`. The member is set before loading starts, so
  // that `SafeSceneTransition` can see the scene materializing and park a request.
  _sceneController = controller->second(_myTransform->AddChild(std::string(ToString(scene))).SetActive(false));
  co_await _sceneController->LoadMaterial(std::move(parameters));
  // Needs the material, so it cannot move above `LoadMaterial`.
  if (_sceneController->IsFocusScene()) _focusScene = scene;
  co_await MemoryTerminator::Release();
}

void RootManager::ShowBuiltScene() {
  if (_loadingScreenSwitcher->IsFirstStarted()) {
    _loadingScreenSwitcher->ExecuteFadeIn(_sceneController->SceneStartFadeOutTime());
  } else {
    _loadingScreenSwitcher->ExecuteFirstFadeIn();
  }
  // Subscribers are told while the scene's node is still inactive.
  _sceneBuiltSubject.OnNext();
  _sceneController->GetNode().SetActive(true);
}

}  // namespace KELMO_APP::Scene::Base
