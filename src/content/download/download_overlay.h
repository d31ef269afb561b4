#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Environment {

/// Covers the screen, takes every touch and shows how far a download has come. Hidden until shown.
class DownloadOverlay : public Component {
 public:
  DownloadOverlay(Text& percentLabel, Image& bar) : _percentLabel(percentLabel), _bar(bar) {}

  /// Starts again from 0 %.
  void Show();
  void Hide() { GetNode().SetActive(false); }
  void SetProgress(double fraction);

 private:
  Ref<Text> _percentLabel;
  Ref<Image> _bar;
};

DownloadOverlay& DownloadOverlayTemplate(Node& node);

/// The whole percentage of a fraction, from 0 to 100.
inline int WholePercent(double fraction) { return static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100); }

}  // namespace KELMO_APP::Environment
