/*
 * Looks up a player's points in an event, shows them as they change and checks gains against the
 * cap. The status must have been recorded first, or PlayerStatusOf throws std::logic_error.
 */
#include "common/event/event_points.h"

#include "framework/dialog/dialog_handler.h"

namespace KELMO_APP::Scene::KelmoEventCore {

CollaboEventProperty::PlayerStatus& PlayerStatusOf(const std::string& eventId) {
  const auto status = UserEventInformation::CollaboEventProperty().GetEventPlayerStatus(eventId);
  if (!status) throw std::logic_error(fmt::format("the event {} has no status yet", eventId));
  return *status;
}

void EventPointDisplay::Watch(std::string eventId) {
  const auto show = [this](int point) { _pointText->SetText(fmt::format("{:6}", point)); };
  const auto status = UserEventInformation::CollaboEventProperty().GetEventPlayerStatus(eventId);
  // This throws for a missing status before the subscription below can dereference it.
  show(PlayerStatusOf(eventId).Point);
  EveryUpdate().Select([status] { return status->Point; }).DistinctUntilChanged().Subscribe(*this, show);
}

}  // namespace KELMO_APP::Scene::KelmoEventCore

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Dialog {

bool CollaboPointOverChecker::IsPointOver(const std::string& eventId, int getPoint) {
  // Widening to 64 bits first keeps the sum from overflowing an int. Landing on the cap is fine:
  // 999990 + 9 gives false, 999990 + 10 gives true.
  return std::int64_t{PlayerStatusOf(eventId).Point} + getPoint > MaxPoint;
}

Task<bool> CollaboPointOverChecker::ShowDialog() {
  return DialogHandler::AskYesNo("獲得上限を超えたポイントは\n切り捨てられます。");
}

Task<bool> CollaboPointOverChecker::MayGain(std::string eventId, int getPoint) {
  if (!IsPointOver(eventId, getPoint)) co_return true;
  co_return co_await ShowDialog();
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Dialog
