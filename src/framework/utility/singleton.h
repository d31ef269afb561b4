#pragma once

#include <typeinfo>

#include "framework/namespaces.h"

namespace KELMO_APP::Common::Utility::Singleton {

/// The base of a service without a node. The `App` creates it lazily and owns it.
template <class T>
class SingletonObject : public Object {
 public:
  static T& Instance() { return App::Get<T>(); }

  /// Drops the instance; a later `Instance` starts afresh.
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
