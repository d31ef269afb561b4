#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::MelodySelectV6::Subscription {

/// Opens the fixed pages of the game's site in the web-view dialog. Offline, it says that the site cannot be reached.
struct WebViewDialogHandler {
  static void ShowDialog(std::string url, Action onClose);
  static void ShowSpecialCommercialLawDialog();
  static void ShowTermsOfServiceDialog();
};

}  // namespace KELMO_APP::Scene::MelodySelectV6::Subscription

namespace KELMO_APP::Scene {
using MelodySelectV6::Subscription::WebViewDialogHandler;
}
