#pragma once

#include "framework/dialog/dialog_handler.h"

namespace KELMO_APP::Scene::Common {

/// The message for a web page that cannot be loaded.
struct KelmoTextServerNotConnect {
  static void ShowDialog(Action onClickClose = {}) {
    DialogHandler::ShowCloseErrorDialog("サイトに接続できませんでした。", std::move(onClickClose));
  }
};

}  // namespace KELMO_APP::Scene::Common
