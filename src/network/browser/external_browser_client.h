#pragma once

#include <string>

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Common::ExternalBrowser {

/// Opens the pages that lie outside the game in the device's browser, and asks the player first.
struct ExternalBrowserClient {
  static constexpr const char* DialogMessage = "ブラウザを起動します。\nよろしいでしょうか？";

  /// The question, on the notice driver. `onYes` calls `OpenURL`.
  static void CreateDialog(Action onYes, Action onNo = {});
  /// The same with an explanation below it.
  static void CreateDialog(const std::string& message, Action onYes, Action onNo, int fontSize);
  /// The same on the error driver.
  static void ShowMaintenanceDialog(Action onYes, Action onNo);

  /// A link to the FAQ site or the account-deletion page is given the player's number, enciphered.
  static void OpenURL(const std::string& url, bool isDeleteUser = false);
  static bool IsFAQUrl(const std::string& url);
};

/// Writes the query from which only the FAQ site can read a player's number.
struct UrlArgumentCreator {
  /// Without the leading "?".
  static std::string CreateUrlArgument(const std::string& appUserId, const std::string& commonKey,
                                       const std::string& salt, bool isDeleteUser);
};

}  // namespace KELMO_APP::Scene::Common::ExternalBrowser
