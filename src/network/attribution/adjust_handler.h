#pragma once

#include "framework/utility/singleton.h"

namespace KELMO_APP::Common::Adjust {

/// Starts the install-attribution service, and tells it of the one milestone that it counts.
class AdjustHandler : public SingletonComponent<AdjustHandler> {
 public:
  void IssueTutorialEnd();

 private:
  void OnCreate() override;
};

}  // namespace KELMO_APP::Common::Adjust
