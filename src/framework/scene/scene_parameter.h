#pragma once

#include <any>

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Base {

/// One value handed from scene to scene. It is read back as its exact type, so an enumeration is no integer; a
/// `shared_ptr` can also be read as one to a base class.
class SceneParameter {
 public:
  template <class T>
    requires(!std::same_as<T, SceneParameter>)
  SceneParameter(T value) : _value(std::move(value)) {}
  SceneParameter(const char* text) : _value(std::string(text)) {}
  template <class T>
  SceneParameter(std::shared_ptr<T> record) : _record(record), _throwRecord([record] { throw record.get(); }) {}

  template <class T>
  std::optional<T> As() const {
    if constexpr (requires { typename T::weak_type; }) {
      return AsRecord<typename T::element_type>();
    } else {
      const T* value = std::any_cast<T>(&_value);
      return value ? std::optional(*value) : std::nullopt;
    }
  }

 private:
  // Catching is the language's only way to convert a pointer of an erased type to one of its bases.
  template <class T>
  std::optional<std::shared_ptr<T>> AsRecord() const {
    try {
      if (_record) _throwRecord();
    } catch (T* record) {
      return std::shared_ptr<T>(_record, record);
    } catch (...) {
    }
    return std::nullopt;
  }

  std::any _value;
  std::shared_ptr<const void> _record;
  Action _throwRecord;
};

using SceneParameters = std::vector<SceneParameter>;

}  // namespace KELMO_APP::Scene::Base
