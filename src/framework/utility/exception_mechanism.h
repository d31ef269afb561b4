/*
 * Turns broken preconditions into exceptions whose messages name the offending argument, index,
 * type or key. The message builders at the top feed the checks below them, which test one
 * condition and throw a standard exception suited to the kind of mistake. The overloads that take
 * an `ObserverHandler` report to that observer instead. The debug variants take matching arguments
 * and have empty bodies.
 */
#pragma once

#include <stdexcept>
#include <typeinfo>

#include "framework/utility/observer_handler.h"

namespace KELMO_APP::Common::Error {

/// The game's checks of arguments and state. A failed one throws, and so ends in the system-error dialog.
/// Those named `Debug…` mark assumptions that the shipped game does not test.
struct ExceptionMechanism {
  static std::string ArgumentNullErrorMessage(std::string_view name) { return fmt::format("引数[{}]がnullです", name); }
  static std::string StringArgumentErrorMessage(std::string_view name) {
    return fmt::format("引数[{}]が空文字です", name);
  }
  static std::string OutOfRangeErrorMessag(std::int64_t length, std::int64_t index) {
    return fmt::format("添字の値が範囲外です, 配列サイズ:[{}],index:[{}]", length, index);
  }
  static std::string GetComponentOfNullErrorMessag(std::string_view type) {
    return fmt::format("GetComponent<{}>()の値がnullです", type);
  }
  static std::string HashKeyDoesNotExistErrorMessag(const auto& key) {
    return fmt::format("存在しないKey[{}]が指定されました", key);
  }

  // What is thrown is a copy of the parameter's static type, so a derived exception passed through
  // a base reference loses its derived part.
  [[noreturn]] static void Assert(const std::derived_from<std::exception> auto& error) { throw error; }
  template <class Failure>
  static void Assert(bool ok, const std::string& message) {
    if (!ok) throw Failure(message);
  }
  /// Fails the observer instead of throwing.
  template <class Failure>
  static void Assert(const ObserverHandler& observer, const std::string& message) {
    // Control comes back here, so unlike the throwing overloads this one does not leave the
    // calling function; the caller has to return by itself.
    observer.OnError(std::make_exception_ptr(Failure(message)));
  }
  template <class Failure>
  static void Assert(bool ok, const ObserverHandler& observer, const std::string& message) {
    if (!ok) Assert<Failure>(observer, message);
  }

  static void AssertForArgumentNullObject(const auto& value, std::string_view name) {
    if (!value) throw std::invalid_argument(ArgumentNullErrorMessage(name));
  }
  static void AssertForArgumentString(std::string_view value, std::string_view name) {
    if (value.empty()) throw std::invalid_argument(StringArgumentErrorMessage(name));
  }
  static void AssertForArgumentOutOfRange(std::int64_t index, std::int64_t length) {
    // Valid indices run from 0 to length - 1: with length 3 both -1 and 3 throw, and with length 0
    // every index does. The message builder takes the length first, the reverse of this method's
    // own order.
    if (index < 0 || index >= length) throw std::out_of_range(OutOfRangeErrorMessag(length, index));
  }
  static void AssertForOutOfRangeInIndexer(std::int64_t index, std::int64_t length) {
    AssertForArgumentOutOfRange(index, length);
  }
  template <class T>
  static void AssertForGetComponent(const T* component) {
    if (!component) throw std::logic_error(GetComponentOfNullErrorMessag(typeid(T).name()));
  }
  // The key is formatted only on failure, yet its type must be one that fmt can format, or the
  // call does not compile.
  static void AssertForArgumentHash(const auto& setOrMap, const auto& key) {
    if (!setOrMap.contains(key)) throw std::invalid_argument(HashKeyDoesNotExistErrorMessag(key));
  }

  // Arguments are still evaluated at the call, so side effects inside them happen although nothing
  // is tested.
  template <class Failure = void>
  static void DebugAssert(const auto&...) {}
  static void DebugAssertForArgumentNullObject(const auto&, std::string_view) {}
  static void DebugAssertForArgumentString(std::string_view, std::string_view) {}
  static void DebugAssertForArgumentOutOfRange(std::int64_t, std::int64_t) {}
  static void DebugAssertForOutOfRangeInIndexer(std::int64_t, std::int64_t) {}
  static void DebugAssertForGetComponent(const void*) {}
  static void DebugAssertForArgumentHash(const auto&, const auto&) {}
  static Task<> WaitAssertVerification() { co_return; }
};

}  // namespace KELMO_APP::Common::Error
