#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Common::CriWare {

/// Starts the audio, once a run, in the output mode that the player has chosen.
struct CriWareHandler {
  static void Initialize();
  static constexpr int GetFrequency() { return 60; }
};

struct LatencyCalculation {
  /// Measures how late the output sounds and, if that succeeds, puts it in the player's record, which is not saved.
  static Task<> GetLatency();
};

}  // namespace KELMO_APP::Common::CriWare
