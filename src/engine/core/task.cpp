#include "engine/core/task.h"

#include "engine/core/app.h"

namespace engine {
namespace detail {

/// A started task together with the tasks nested in it.
class Routine : public Activity {
 public:
  explicit Routine(Task<> task) : _task(std::move(task)), _innermost(_task->_promise) {}

  static Routine& Current() { return *current; }

  void Park(PromiseBase& waiter, Wait& wait) {
    _innermost = &waiter;
    _wait = &wait;
  }

  void Step() {
    if (!IsRunning()) return;
    _stepping = true;
    if (PromiseBase* orphan = OutermostOrphan()) {
      Abandon(*orphan);
    } else if (IsWaitOver() && IsRunning()) {
      Resume(*_innermost);
    }
    _stepping = false;
    if (!IsRunning()) _task.reset();
  }

 private:
  static inline Routine* current = nullptr;

  // A routine that stops itself is still on the call stack, so `Step` destroys it once it has suspended.
  void OnStop() override {
    if (!_stepping) _task.reset();
  }

  /// The outermost task that is a member of an object that has gone.
  PromiseBase* OutermostOrphan() const {
    PromiseBase* orphan = nullptr;
    for (PromiseBase* task = _innermost; task; task = task->caller) {
      if (task->selfAlive && !*task->selfAlive) orphan = task;
    }
    return orphan;
  }

  void Abandon(PromiseBase& orphan) {
    if (!orphan.caller) return Stop();
    orphan.error = std::make_exception_ptr(Cancelled());
    Resume(*orphan.caller);
  }

  bool IsWaitOver() {
    try {
      return !_wait || _wait->IsOver();
    } catch (...) {
      _wait->_error = std::current_exception();
      return true;
    }
  }

  void Resume(PromiseBase& task) {
    Routine* outer = std::exchange(current, this);
    task.frame.resume();
    current = outer;

    const PromiseBase& outermost = *_task->_promise;
    if (!outermost.frame.done()) return;
    Stop();
    if (outermost.error) ReportError(outermost.error);
  }

  std::optional<Task<>> _task;
  PromiseBase* _innermost;
  Wait* _wait = nullptr;
  bool _stepping = false;
};

void Scheduler::Step() {
  // Routines started during this pass have just had their first step.
  for (std::size_t i = 0, count = _routines.size(); i < count; ++i) _routines[i]->Step();
  std::erase_if(_routines, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace detail

namespace {

/// Runs tasks beside the one that holds it, and keeps the first error of any of them.
class Branches {
 public:
  void Add(Task<> task) {
    if (!_error) _handles.push_back(_scope.Start(Run(std::move(task))));
  }
  bool AreOver() const { return _error || std::ranges::none_of(_handles, &Handle::IsRunning); }
  void RethrowError() const {
    if (_error) std::rethrow_exception(_error);
  }

 private:
  Task<> Run(Task<> task) {
    try {
      co_await task;
    } catch (...) {
      if (!_error) _error = std::current_exception();
    }
  }

  std::exception_ptr _error;
  std::vector<Handle> _handles;
  Object _scope;
};

/// Sums of frame times fall a hair short of round figures; a wait of 0.2 s must still take 12 frames, not 13.
constexpr double TimeTolerance = 1e-6;

}  // namespace

Handle Object::Start(Task<> task) {
  const auto routine = std::make_shared<detail::Routine>(std::move(task));
  Handle handle = Adopt(routine);
  App::Get<detail::Scheduler>().Add(routine);
  routine->Step();
  return handle;
}

void Wait::Park(detail::PromiseBase& waiter) { detail::Routine::Current().Park(waiter, *this); }

WaitFrames::WaitFrames(int frames) : _end(Time::Frame() + frames) {}
bool WaitFrames::IsOver() { return Time::Frame() >= _end; }

WaitSeconds::WaitSeconds(double seconds) : _end(Time::Now() + seconds - TimeTolerance) {}
bool WaitSeconds::IsOver() { return Time::Now() >= _end; }

Task<> WhenAll(std::vector<Task<>> tasks) {
  Branches branches;
  for (Task<>& task : tasks) branches.Add(std::move(task));
  co_await WaitUntil([&] { return branches.AreOver(); });
  branches.RethrowError();
}

Task<> WithTimeout(Task<> task, double seconds) {
  WaitSeconds limit(seconds);
  Branches branch;
  branch.Add(std::move(task));
  co_await WaitUntil([&] { return branch.AreOver() || limit.IsOver(); });
  if (!branch.AreOver()) throw TimedOut();
  branch.RethrowError();
}

}  // namespace engine
