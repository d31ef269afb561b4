#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "server/endpoints/endpoints.h"
#include "server/local_server.h"

namespace server {

/// Sees every request first: it keeps the latest for inspection and hands out the faults that were ordered.
class FaultDesk {
 public:
  /// Throws when the target names neither an endpoint nor a path.
  void Add(Fault fault);
  void Clear();

  /// Notes the request, waits out any delay, and returns the fault that it meets; one with no effect if none.
  Fault Admit(ReceivedRequest request, const Endpoint* endpoint);
  std::vector<ReceivedRequest> TakeRequests();

  /// Ends every delay, now and from now on.
  void Close();

 private:
  std::mutex _mutex;
  std::condition_variable _closing;
  bool _isClosed = false;
  std::vector<Fault> _faults;
  std::deque<ReceivedRequest> _requests;
};

}  // namespace server
