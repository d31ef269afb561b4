/*
 * Requests a song's address and passes it to the downloader only if the answer succeeded and its
 * parameter check holds.
 */
#include "content/download/subscription_address_supplier.h"

#include "network/api/melody/melody_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Environment {

void SubscriptionAddressSupplier::operator()(const std::string& melodyId) const {
  const auto onAnswer = [downloader = downloader](const AndroidSubscriptionMelodyDownloadResponse* answer) {
    if (!downloader || !answer || !answer->IsRequestSuccess()) return;
    const SubscriptionDownloadContents contents = answer->Decipher();
    // Size 0 keeps the size that the song was registered with, even for an initial song.
    if (contents.IsSameKelmoParameter()) downloader->DownloadOrder(contents.url, 0);
  };
  NetworkConnecter::Instance().RequestOrder(AndroidSubscriptionMelodyDownloadRequest(melodyId), onAnswer);
}

}  // namespace KELMO_APP::Environment
