/*
 * Ties activities to an owner that holds them only weakly, and tells references through one shared
 * flag when that owner retires.
 */
#include "engine/core/object.h"

#include <stdexcept>

namespace engine {

bool Handle::IsRunning() const {
  const auto activity = _activity.lock();
  return activity && activity->IsRunning();
}

void Handle::Stop() const {
  if (const auto activity = _activity.lock()) activity->Stop();
}

Handle Object::Adopt(const std::shared_ptr<Activity>& activity) {
  if (_retired) {
    activity->Stop();
    return {};
  }
  // Sweeping out ended handles only when the vector is full saves a scan on each adoption.
  if (_activities.size() == _activities.capacity()) {
    std::erase_if(_activities, [](const Handle& handle) { return !handle.IsRunning(); });
  }
  return _activities.emplace_back(activity);
}

void Object::StopActivities() {
  // Emptying the list first lets an activity's OnStop adopt others here without upsetting the
  // loop.
  for (const Handle& handle : std::exchange(_activities, {})) handle.Stop();
}

void Object::Retire() {
  _retired = true;
  if (_alive) *_alive = false;
  StopActivities();
}

std::shared_ptr<const bool> Object::Liveness() const {
  if (!_alive) _alive = std::make_shared<bool>(!_retired);
  return _alive;
}

void ThrowEmptyRef() { throw std::logic_error("followed a reference whose target is gone or was never set"); }

}  // namespace engine
