/*
 * Carries one run of the game: the current app, its singletons, its clock and its frame loop. The
 * static functions reach the app through one pointer, which the constructor sets and the
 * destructor clears. A step moves the time, runs the systems by phase around the components'
 * updates, frees the doomed nodes and ends with layout. Systems and component updates run under
 * `Guarded`, so what they throw goes to `ReportError` and the frame carries on.
 */
#include "engine/core/app.h"

#include <fmt/format.h>

#include "engine/core/error_log.h"
#include "engine/core/node.h"
#include "engine/core/stream.h"

namespace engine {
namespace {

App* currentApp = nullptr;

/// The error's message, or none for a cancellation.
std::optional<std::string> Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return std::nullopt;
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

void ReportError(const std::exception_ptr& error) {
  const auto message = Describe(error);
  if (!message) return;
  fmt::print(stderr, "error: {}\n", *message);
  if (!currentApp) return;
  if (ErrorLog& log = App::Get<ErrorLog>(); !log.first) log.first = message;
  if (!currentApp->_errorHook) return;

  // The hook is put aside while it runs, so that an error of its own cannot call it again.
  auto hook = std::exchange(currentApp->_errorHook, nullptr);
  Guarded([&] { hook(*message); });
  currentApp->_errorHook = std::move(hook);
}

System::System(Phase phase) { App::Current()._systems.emplace_back(phase, this); }

App::App() : _root(std::make_unique<Node>("Root")) {
  if (currentApp) throw std::logic_error("an app is already running");
  currentApp = this;
  // The root has no parent to take its activity from, so `RefreshActive` could not turn it on.
  _root->_activeInTree = true;
}

// The order matters. The tree is dismantled while the singletons still stand, as its hooks may use
// them. All singletons are then retired before the first is let go, last stored first.
// `currentApp` is cleared at the very end, so hooks and destructors can still look the app up.
App::~App() {
  _errorHook = nullptr;
  _root->Dismantle();
  for (std::size_t i = 0; i < _singletons.size(); ++i) {
    if (_singletons[i].object) _singletons[i].object->Retire();
  }
  _root->_children.clear();
  while (!_singletons.empty()) Remove(_singletons.back().slot);
  currentApp = nullptr;
}

App& App::Current() {
  if (!currentApp) throw std::logic_error("no app is running");
  return *currentApp;
}

bool App::Exists() { return currentApp != nullptr; }

Node& App::Root() { return *Current()._root; }

std::size_t App::NewSlot() {
  static std::size_t count = 0;
  return count++;
}

void* App::FindSlot(std::size_t slot) {
  return currentApp && slot < currentApp->_slots.size() ? currentApp->_slots[slot] : nullptr;
}

void App::ThrowMissing(const char* type) { throw std::logic_error(fmt::format("nothing has provided {}", type)); }

void App::Store(Singleton singleton) {
  Remove(singleton.slot);
  _slots.resize(std::max(_slots.size(), singleton.slot + 1));
  _slots[singleton.slot] = singleton.instance.get();
  _singletons.push_back(std::move(singleton));
}

void App::Remove(std::size_t slot) {
  const auto found = std::ranges::find(_singletons, slot, &Singleton::slot);
  if (found == _singletons.end()) return;
  // Held in a local so that the instance outlasts the erase. `Find` still returns it during
  // `Retire`, and it is let go at the end of the function, after the slot is null.
  const Singleton removed = std::move(*found);
  _singletons.erase(found);
  if (removed.object) removed.object->Retire();
  _slots[slot] = nullptr;
}

void App::Step(double realSeconds) {
  AdvanceTime(realSeconds);
  RunSystems(Phase::Input);
  RunSystems(Phase::Io);

  // Nodes are only freed at the end of the frame, so these pointers hold until then.
  _updating.clear();
  // The list stands for the whole frame: a component added after this starts and updates from the
  // next frame.
  _root->CollectEnabled(_updating);
  for (Component* component : _updating) component->StartOnce();
  for (Component* component : _updating) component->Tick(&Component::OnUpdate);
  Get<detail::Ticks>().update.OnNext(_frame);
  Get<detail::Scheduler>().Step();
  RunSystems(Phase::Tweens);
  for (Component* component : _updating) component->Tick(&Component::OnLateUpdate);
  Get<detail::Ticks>().lateUpdate.OnNext(_frame);

  DestroyDoomedNodes();
  RunSystems(Phase::Layout);
}

// A stall of 0.5 s gives a delta of 0.1, so `_now` moves by 0.1 but `_realTime` by 0.5.
void App::AdvanceTime(double realSeconds) {
  ++_frame;
  _delta = std::min(realSeconds, Time::MaxDelta);
  _now += _delta;
  _realTime += realSeconds;
}

void App::RunSystems(Phase phase) {
  // Goes by index because `OnFrame` may build a system, which grows the list; a new one of this
  // phase still runs in this pass.
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    System* system = _systems[i].second.Get();
    if (system && _systems[i].first == phase) Guarded([&] { system->OnFrame(); });
  }
}

void App::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  for (const auto& [phase, system] : std::vector(_systems)) {
    if (system) Guarded([&] { system->OnApplicationPause(paused); });
  }
  Broadcast(&Component::OnApplicationPause, paused);
}

void App::SetFocused(bool focused) { Broadcast(&Component::OnApplicationFocus, focused); }

void App::Broadcast(void (Component::*hook)(bool), bool value) {
  std::vector<Component*> components;
  _root->CollectEnabled(components);
  for (Component* component : components) Guarded([&] { (component->*hook)(value); });
}

void App::DestroyDoomedNodes() {
  // A destruction hook may doom further nodes.
  for (std::size_t i = 0; i < _doomed.size(); ++i) {
    Node* node = _doomed[i].Get();
    // Skips refs that have gone null and nodes without a parent, such as the root, since `Detach`
    // works through the parent.
    if (!node || !node->_parent) continue;
    node->Dismantle();
    // The returned owner is dropped at once, which frees the node and its subtree.
    node->Detach();
  }
  _doomed.clear();
}

std::int64_t Time::Frame() { return App::Current()._frame; }
float Time::Delta() { return static_cast<float>(App::Current()._delta); }
double Time::Now() { return App::Current()._now; }
double Time::RealTime() { return App::Current()._realTime; }

int Random::Range(int min, int end) {
  // The distribution includes both ends, so Range(0, 3) gives 0, 1 or 2.
  return end > min ? std::uniform_int_distribution(min, end - 1)(Generator()) : min;
}

float Random::Range(float min, float max) {
  return Lerp(min, max, std::uniform_real_distribution<float>()(Generator()));
}

}  // namespace engine
