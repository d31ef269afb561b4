/*
 * Assembles the online components on the node it is given and returns that same node. The
 * connecter comes first, and its forced reset is tied to the root manager's error exit before the
 * others are added.
 */
#include "network/online_services.h"

#include "framework/scene/root_manager.h"
#include "network/adverts/admob_reader.h"
#include "network/adverts/advert_overlay.h"
#include "network/attribution/adjust_handler.h"
#include "network/connection/network_async_connector.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Network {

Node& BuildOnlineServices(Node& node) {
  auto& connecter = NetworkConnecter::Build(node);
  RootManager::Instance().ErrorExitObservable().Subscribe(connecter, [&connecter] { connecter.ForceReset(); });
  node.Add<NetworkAsyncConnector>();
  node.Add<AdmobReader>();
  AdvertOverlay::Build(node);
  node.Add<AdjustHandler>();
  return node;
}

}  // namespace KELMO_APP::Network
