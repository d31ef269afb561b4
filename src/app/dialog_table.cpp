#include "app/wiring.h"
#include "framework/dialog/dialog_driver.h"

namespace KELMO_APP::Wiring {

/// The dialogs of the later tiers; the drivers know the framework's own already.
void RegisterDialogs() {
  [[maybe_unused]] DialogAggregation& notices = NoticeDialogDriver::Instance().Templates();
  [[maybe_unused]] DialogAggregation& information = InformationDialogDriver::Instance().Templates();
}

}  // namespace KELMO_APP::Wiring
