/*
 * Routes a press of the back key to one subscriber. Automatic subscribers join the observer's list
 * when enabled and leave it when disabled, and the last entry is the one asked. Before it is
 * served, its layer, its canvas group and its own lock are checked. A once-only subscriber then
 * blocks further presses until the list changes.
 */
#include "framework/input/back_key.h"

#include "framework/dialog/dialog_handler.h"
#include "framework/environment/application_configurator.h"
#include "framework/scene/root_manager.h"

namespace KELMO_APP::UI {

AttributeFlag BackKeySubscriber::Flag() const {
  const auto* layer = GetNode().GetInParents<CanvasGroupRegister>();
  return layer ? layer->Flag() : AttributeFlag::None;
}

bool BackKeySubscriber::IsEnabledUI() const {
  if (!_options.isCanvasGroup || !_options.target) return true;
  // The search starts at the target's parent, so a canvas group on the button itself is not
  // considered. No group above counts as enabled.
  const auto* group = _options.target->GetNode().Parent()->GetInParents<CanvasGroup>();
  return !group || group->BlocksRaycasts();
}

void BackKeySubscriber::OnEvent() const {
  if (_options.target) {
    _options.target->Click();
  } else if (_options.action) {
    _options.action();
  }
}

void BackKeySubscriber::OnEnable() {
  if (IsAutomatic()) BackKeyObserver::Instance().Register(*this);
}

void BackKeySubscriber::OnDisable() {
  // Find rather than Instance, since the observer may already be gone when this runs.
  auto* observer = BackKeyObserver::Find();
  if (observer && IsAutomatic()) observer->Unregister(*this);
}

void BackKeyObserver::Register(BackKeySubscriber& subscriber) {
  _backKeySubscribers.emplace_back(subscriber);
  _isOnceClick = false;
}

void BackKeyObserver::Unregister(BackKeySubscriber& subscriber) {
  if (_backKeySubscribers.empty()) return;
  std::erase(_backKeySubscribers, Ref<BackKeySubscriber>(subscriber));
  _isOnceClick = false;
}

void BackKeyObserver::Discard() {
  _backKeySubscribers.clear();
  _isOnceClick = false;
}

void BackKeyObserver::Sort() {
  // Dead references sort as priority 0. Later registrations still go to the end, whatever their
  // priority, until this is called again.
  std::ranges::stable_sort(_backKeySubscribers, {},
                           [](const auto& subscriber) { return subscriber ? subscriber->Priority() : 0; });
}

void BackKeyObserver::OnUpdate() {
  if (!Input::WasPressed(Key::Back)) return;
  // A dialog that is cleared away never unregisters.
  if (std::erase_if(_backKeySubscribers, std::logical_not()) > 0) _isOnceClick = false;
  if (_backKeySubscribers.empty()) return;

  const BackKeySubscriber& subscriber = *_backKeySubscribers.back();
  if (!MayServe(subscriber)) return;
  // Set before the event runs: the event may open or close a dialog, and the change of subscribers
  // must be able to clear the flag again.
  _isOnceClick = subscriber.IsOnceClick();
  subscriber.OnEvent();
}

bool BackKeyObserver::MayServe(const BackKeySubscriber& subscriber) const {
  // A subscriber under no register has the flag None, which no blocked layer matches, but the
  // loading screen still stops it.
  const AttributeFlag layer = subscriber.Flag();
  if (RootManager::Instance().IsLoadingScreenUp() && layer != AttributeFlag::ErrorDialog) return false;
  if (CanvasGroupRegistersWatcher::Instance().IsDisabledCanvas(layer)) return false;
  return !_isOnceClick && subscriber.IsEnabledUI() && !subscriber.IsBackKeyLocked();
}

void ApplicationQuitConfirmation::OnApplicationQuitConfirmation() {
  DialogHandler::ShowYesNoDialog("アプリケーションを終了しますか？", ApplicationConfigurator::Quit);
}

}  // namespace KELMO_APP::UI
