#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

/// Thrown when work is called off. Uncaught, it ends its task without a report.
struct Cancelled : std::exception {
  const char* what() const noexcept override { return "cancelled"; }
};

/// Thrown by `WithTimeout`.
struct TimedOut : std::runtime_error {
  TimedOut() : std::runtime_error("timed out") {}
};

/// Writes the error to standard error and hands it to the app's unhandled-error hook. `Cancelled` is dropped.
void ReportError(const std::exception_ptr& error);

/// Runs `work`, reporting what it throws instead of letting it unwind the frame loop.
template <class F>
void Guarded(F&& work) {
  try {
    work();
  } catch (...) {
    ReportError(std::current_exception());
  }
}

}  // namespace engine
