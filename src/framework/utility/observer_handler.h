#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Common::Utility::ReactiveExtensions {

/// Where long-running work reports its progress and its end. Copies stand for the same observer.
class ObserverHandler {
 public:
  struct Observer {
    Action onNext;
    Action onCompleted;
    std::function<void(const std::exception_ptr&)> onError = ReportError;
  };

  explicit ObserverHandler(Observer observer) : _observer(std::make_shared<Observer>(std::move(observer))) {}

  void OnNext() const;
  /// Forgets the routines recorded under this handler, leaving them running, and completes the observer.
  void OnCompleted() const;
  /// Stops the routines recorded under this handler and fails the observer.
  void OnError(const std::exception_ptr& error) const;

  auto operator<=>(const ObserverHandler&) const = default;

 private:
  std::shared_ptr<Observer> _observer;
};

/// Knows the routines that run on behalf of each handler, so that a scene build can be abandoned as a whole.
class ObserverRegistry : public Object {
 public:
  /// Starts the routine and records it. What it throws fails the handler.
  static Handle ObserveCoroutine(const ObserverHandler& observer, Task<> routine);
  static void OnErrorObserver(const ObserverHandler& observer);
  static void OnObserverRelease(const ObserverHandler& observer);
  static void AllObserverRelease();

 private:
  std::map<ObserverHandler, std::vector<Handle>> _observerStockHash;
};

}  // namespace KELMO_APP::Common::Utility::ReactiveExtensions
