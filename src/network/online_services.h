#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Network {

/// Builds the two request queues, the adverts and the install attribution on a node that lives for the whole run.
/// The root manager must exist: its error exit resets the queue.
Node& BuildOnlineServices(Node& node);

}  // namespace KELMO_APP::Network
