/*
 * Collects a play's stamps and, if there were any, shows the card until it is closed. `Initialize`
 * has to come first, as it creates the window that `Run` opens.
 */
#include "events/result/event_result_stamp.h"

#include "common/stamp_card/play_stamp.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::EventResult {

Task<> EventResultStamp::Initialize() {
  // Not a coroutine itself: the window exists as soon as this is called, and the returned task
  // covers just the refresh.
  _stampCardWindow = StampCardWindow::Create(*_canvas, _footer);
  return StampCardWindow::RefreshIfNeeded();
}

void EventResultStamp::GetStamp(const MelodyPlayResult::ResultScoreParameter& result, Action callback) {
  _canOpen = false;
  _isOpen.SetValue(true);
  Start(Run(result, std::move(callback)));
}

Task<> EventResultStamp::Run(MelodyPlayResult::ResultScoreParameter result, Action callback) {
  const auto entry = co_await MelodyPlayResult::PlayStamp::Collect(std::move(result), false);
  // Online, the connecter's own dialogs have decided where the player goes.
  if (!entry && !NetworkConnecter::CanOfflineProcess()) co_return;
  // With no stamps gained, or offline without an answer, the card is skipped but the step still
  // ends normally.
  if (entry && entry->getnum > 0) {
    _stampCardWindow->Open(*entry);
    co_await _stampCardWindow->CloseObservable().First();
  }
  _isOpen.SetValue(false);
  if (callback) callback();
}

}  // namespace KELMO_APP::Scene::EventResult
