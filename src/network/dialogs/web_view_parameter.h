#pragma once

#include "framework/dialog/dialog_base.h"

namespace KELMO_APP::Common::Dialog::Base {

/// What every dialog that shows a web page takes.
struct WebViewParameter : DialogParameterBase {
  explicit WebViewParameter(std::string url, Action action = {}) : url(std::move(url)), action(std::move(action)) {}

  std::string url;
  /// Runs once, when the player closes the dialog.
  Action action;
};

}  // namespace KELMO_APP::Common::Dialog::Base
