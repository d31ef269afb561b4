#pragma once

#include <cstddef>

namespace KELMO_APP::Common::CPK {

/// The loading screen's message while many archives are being read.
struct ScanProgress {
  static void Show(std::size_t done, std::size_t total);
  static void Close();
};

}  // namespace KELMO_APP::Common::CPK
