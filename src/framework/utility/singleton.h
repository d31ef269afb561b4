#pragma once

#include <typeinfo>

#include "framework/namespaces.h"

namespace KELMO_APP::Common::Utility::Singleton {

/// The base of a plain service that is made on first use and kept for the whole run.
template <class T>
class SingletonObject : public Object {
 public:
  static T& Instance() { return App::Get<T>(); }

  /// Drops the instance, so that the next `Instance` makes a new one.
  static void Destroy() { App::Forget<T>(); }
};

/// The base of a service that lives on a node and is forgotten with it. Whoever builds the node decides when it
/// exists; the newest one counts.
template <class T, class Base = Component>
class SingletonComponent : public Base {
 public:
  SingletonComponent() { App::Get<Slot>().instance = this; }

  /// The instance, or null while there is none.
  static T* Find() {
    const Slot* slot = App::Find<Slot>();
    return slot ? static_cast<T*>(slot->instance.Get()) : nullptr;
  }

  static T& Instance() {
    if (T* instance = Find()) return *instance;
    throw std::logic_error(fmt::format("there is no {}", typeid(T).name()));
  }

 private:
  struct Slot {
    Ref<Component> instance;
  };
};

}  // namespace KELMO_APP::Common::Utility::Singleton
