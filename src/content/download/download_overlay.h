#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Environment {

/// Covers the screen, takes every touch and shows how far a download has come. Hidden until shown.
class DownloadOverlay : public Component {
 public:
  DownloadOverlay(Text& percentLabel, Slider& bar) : _percentLabel(percentLabel), _bar(bar) {}

  /// Starts again from 0 %.
  void Show();
  void Hide() { GetNode().SetActive(false); }
  /// A total of 0 shows 0 %.
  void SetProgress(double done, double total = 1);

 private:
  Ref<Text> _percentLabel;
  Ref<Slider> _bar;
};

DownloadOverlay& DownloadOverlayTemplate(Node& node);

}  // namespace KELMO_APP::Environment
