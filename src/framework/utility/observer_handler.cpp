/*
 * Ties running routines to the observer that waits for them. `ObserveCoroutine` wraps a routine,
 * starts it and records its handle under the observer in a registry that `App` holds. An error
 * takes the entry out and stops its routines, while completion drops the entry and lets them run;
 * both clear the registry before they call the observer back.
 */
#include "framework/utility/observer_handler.h"

namespace KELMO_APP::Common::Utility::ReactiveExtensions {
namespace {

// The handler is taken by value, so the coroutine frame owns a copy that keeps the observer alive
// while the routine is suspended.
Task<> FailObserverOnError(ObserverHandler observer, Task<> routine) {
  try {
    co_await routine;
  } catch (const Cancelled&) {
    // The observer is still waiting for an end, so here a cancellation cannot pass in silence.
    observer.OnError(std::make_exception_ptr(std::runtime_error("an observed routine was cancelled")));
  } catch (...) {
    observer.OnError(std::current_exception());
  }
}

}  // namespace

void ObserverHandler::OnNext() const {
  if (_observer->onNext) _observer->onNext();
}

void ObserverHandler::OnCompleted() const {
  ObserverRegistry::OnObserverRelease(*this);
  if (_observer->onCompleted) _observer->onCompleted();
}

void ObserverHandler::OnError(const std::exception_ptr& error) const {
  ObserverRegistry::OnErrorObserver(*this);
  _observer->onError(error);
}

Handle ObserverRegistry::ObserveCoroutine(const ObserverHandler& observer, Task<> routine) {
  auto& registry = App::Get<ObserverRegistry>();
  Handle handle = registry.Start(FailObserverOnError(observer, std::move(routine)));
  if (handle.IsRunning()) registry._observerStockHash[observer].push_back(handle);
  return handle;
}

void ObserverRegistry::OnErrorObserver(const ObserverHandler& observer) {
  // The entry is taken out before anything is stopped, so a stop that leads back here finds
  // nothing left to do.
  const auto entry = App::Get<ObserverRegistry>()._observerStockHash.extract(observer);
  if (!entry) return;
  for (const Handle& routine : entry.mapped()) routine.Stop();
}

void ObserverRegistry::OnObserverRelease(const ObserverHandler& observer) {
  App::Get<ObserverRegistry>()._observerStockHash.erase(observer);
}

// Each pass extracts one entry, which ends the loop. The routines are stopped, but the observers'
// `onError` is not called.
void ObserverRegistry::AllObserverRelease() {
  const auto& stock = App::Get<ObserverRegistry>()._observerStockHash;
  while (!stock.empty()) OnErrorObserver(stock.begin()->first);
}

}  // namespace KELMO_APP::Common::Utility::ReactiveExtensions
