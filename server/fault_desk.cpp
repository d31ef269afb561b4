/*
 * Matches incoming requests with ordered faults and keeps a log of the requests. Add queues a
 * fault, Admit uses up one of its counts per matching request, and TakeRequests empties the log.
 * One mutex guards all of it, and Close wakes whoever is waiting out a delay.
 */
#include "server/fault_desk.h"

#include <algorithm>
#include <utility>

namespace server {
namespace {

// In an ordinary run nobody collects them.
constexpr size_t RequestsKept = 1000;

bool Names(const std::string& target, const Endpoint& endpoint) {
  return target.empty() || target == endpoint.name || target == endpoint.wireName;
}

}  // namespace

void FaultDesk::Add(Fault fault) {
  const auto isNamed = [&](const Endpoint& endpoint) { return Names(fault.target, endpoint); };
  if (!fault.target.starts_with('/') && std::ranges::none_of(Endpoints(), isNamed)) {
    throw std::runtime_error("no endpoint is called " + fault.target);
  }
  const std::scoped_lock lock(_mutex);
  // A count of 0 or less is dropped, because Admit removes a fault just when its count falls to
  // exactly 0.
  if (fault.count > 0) _faults.push_back(std::move(fault));
}

void FaultDesk::Clear() {
  const std::scoped_lock lock(_mutex);
  _faults.clear();
}

Fault FaultDesk::Admit(ReceivedRequest request, const Endpoint* endpoint) {
  std::unique_lock lock(_mutex);
  // The earliest matching fault wins. The search reads the request's path, so it must run before
  // the request is moved into the log.
  const auto met = std::ranges::find_if(_faults, [&](const Fault& fault) {
    if (fault.target.starts_with('/')) return request.path.starts_with(fault.target);
    return endpoint != nullptr && Names(fault.target, *endpoint);
  });
  _requests.push_back(std::move(request));
  if (_requests.size() > RequestsKept) _requests.pop_front();
  if (met == _faults.end()) return {};

  // A copy, as the entry may be erased next, and others can change the list during the wait.
  Fault fault = *met;
  if (--met->count == 0) _faults.erase(met);
  // Waiting releases the mutex, so other requests pass meanwhile.
  _closing.wait_for(lock, fault.delay, [this] { return _isClosed; });
  return fault;
}

std::vector<ReceivedRequest> FaultDesk::TakeRequests() {
  const std::scoped_lock lock(_mutex);
  const auto requests = std::exchange(_requests, {});
  return {requests.begin(), requests.end()};
}

void FaultDesk::Close() {
  const std::scoped_lock lock(_mutex);
  _isClosed = true;
  _closing.notify_all();
}

}  // namespace server
