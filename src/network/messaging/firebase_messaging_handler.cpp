/*
 * Brings up push notifications in a fixed order: check the service, ask for permission where
 * needed, register, then set the topics. The steps run as tasks started on a shared state object,
 * which also holds the latest token and its listener.
 */
#include "network/messaging/firebase_messaging_handler.h"

#include "content/download/android_permission_dialog_handler.h"
#include "platform/device.h"
#include "platform/services/push_service.h"

namespace KELMO_APP::Firebase::Messaging {
namespace {

constexpr std::array Topics{"AllUser", "Android"};
// Android has a runtime permission for notifications from API level 33 on, so level 32 and below
// skip the question.
constexpr int LastApiLevelWithoutPermission = 32;

struct State : Object {
  std::string token;
  Action onTokenChanged;
  Handle tokenSubscription;
};

platform::PushService& Service() { return App::Get<platform::PushService>(); }

Task<> PushPermissionAsync() {
  const auto& device = platform::Device::Current();
  const std::string permission = AndroidPermissionDialogHandler::PostNotifications;
  // Either earlier answer ends the matter, so a player who declined is not asked again.
  if (device.HasPermission(permission) || device.HasDeclinedPermission(permission)) co_return;
  co_await AndroidPermissionDialogHandler::ShowPostNotificationsDialog();
}

void OnTokenReceived(const std::string& token) {
  State& state = App::Get<State>();
  // Stored before the callback runs, so a listener that reads Token() gets the new value.
  state.token = token;
  if (state.onTokenChanged) state.onTokenChanged();
}

void InitializationFirebase() {
  // The start-up scene comes again after an error, and must not leave two handlers behind.
  State& state = App::Get<State>();
  state.tokenSubscription.Stop();
  // Subscribing comes before Register, so a token sent in answer to it finds the handler in place.
  state.tokenSubscription = Service().tokenReceived.Subscribe(state, OnTokenReceived);
  Service().Register();
}

Task<> SubscribeAsync(bool isSubscribed) {
  try {
    // Topics go one after the other; a failure on the first leaves the second untouched.
    for (const char* topic : Topics) co_await Service().SetSubscribed(topic, isSubscribed);
  } catch (const std::runtime_error&) {
    co_return;  // The next start, token or change of the setting tries again.
  }
}

Task<> Initialize(bool isNotification) {
  if (!co_await Service().CheckAvailability()) co_return;
  if (platform::Device::Current().apiLevel > LastApiLevelWithoutPermission) co_await PushPermissionAsync();
  InitializationFirebase();
  // Starts a separate task, so the handle from InitializeAsync does not wait for the topics.
  FirebaseMessagingHandler::Subscribe(isNotification);
}

}  // namespace

Handle FirebaseMessagingHandler::InitializeAsync(bool isNotification) {
  return App::Get<State>().Start(Initialize(isNotification));
}

void FirebaseMessagingHandler::Subscribe(bool isNotification) {
  App::Get<State>().Start(SubscribeAsync(isNotification));
}

const std::string& FirebaseMessagingHandler::Token() { return App::Get<State>().token; }

void FirebaseMessagingHandler::SetOnTokenChenged(Action action) {
  App::Get<State>().onTokenChanged = std::move(action);
}

}  // namespace KELMO_APP::Firebase::Messaging
