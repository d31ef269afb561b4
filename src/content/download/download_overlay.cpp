/*
 * Turns a done and total pair into one whole percentage that label and bar share: 1 of 3 gives
 * "33" and 0.33.
 */
#include "content/download/download_overlay.h"

namespace KELMO_APP::Environment {

void DownloadOverlay::Show() {
  SetProgress(0, 0);
  GetNode().SetActive(true);
}

void DownloadOverlay::SetProgress(double done, double total) {
  const int percent = total > 0 ? static_cast<int>(std::clamp(done * 100 / total, 0.0, 100.0)) : 0;
  _percentLabel->SetText(std::to_string(percent));
  _bar->SetValue(static_cast<float>(percent) / 100);
}

}  // namespace KELMO_APP::Environment
