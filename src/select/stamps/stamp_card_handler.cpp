/*
 * Shows the one of three button faces that suits the stamp card, or none, and handles the taps on
 * them. ConnectOrderIEnumerator waits for any refresh of the card before it chooses the face, and
 * a tap to open goes through it first if the card's information is due for an update. The card
 * window's close events are passed on through this class's own subject.
 */
#include "select/stamps/stamp_card_handler.h"

#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "framework/scene/root_manager.h"
#include "framework/sound/sound_player.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

/// Nothing while the server has given no card.
std::optional<StampMethod> CardState() {
  // Without a connection, the state kept in the stamp record decides.
  if (!NetworkConnecter::CanNetworkConnect()) return SaveStampRecord::Property()._stampMethod;
  const StampCardProperty& card = UserInformation::StampCardProperty();
  if (card.StampId.empty()) return std::nullopt;
  if (card.IsClose()) return StampMethod::Close;
  return card.CanDownload() ? StampMethod::Complete : StampMethod::Normal;
}

}  // namespace

void StampCardHandler::SetStampCard(StampCardWindow& window) {
  _stampCard = window;
  window.MelodySelectStampCardObservable().Subscribe(*this, [this](bool closed) { _closeSubject.OnNext(closed); });
}

Task<> StampCardHandler::ConnectOrderIEnumerator() {
  co_await StampCardWindow::RefreshIfNeeded();
  SetActiveOpenButton();
}

void StampCardHandler::SetActiveOpenButton() {
  const std::optional<StampMethod> state = CardState();
  // The face's index is its `StampMethod` value. An empty state equals none of them, so all faces
  // are hidden.
  for (std::size_t i = 0; i < _faces.size(); ++i) _faces[i]->SetActive(state == StampMethod(i));
}

void StampCardHandler::OnClickStampOpen() {
  SoundPlayer::PlayOK();
  if (StampCardWindow::RequireConnection()) Start(OpenCard());
}

Task<> StampCardHandler::OpenCard() {
  if (UserInformation::StampCardProperty().IsUpdateStampCardInformation()) co_await ConnectOrderIEnumerator();
  // Looked up again after the wait, as there may still be no card.
  if (!UserInformation::StampCardProperty().StampId.empty()) _stampCard->Open(false);
}

void StampCardHandler::OnClickStampCompleted() {
  SoundPlayer::PlayOK();
  if (StampCardWindow::RequireConnection())
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::StampMelodyListV6);
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
