/*
 * Turns the two buttons into events that carry the difficulty last given to Show, and counts the
 * answers in the stamp record.
 */
#include "select/stamps/boost_stamp_window.h"

#include "data/save/side_files.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

void BoostStampWindow::OnCreate() {
  _acceptButton->OnClick().ThrottleFirst(TapInterval).Subscribe(*this, [this] { Accept(); });
  _declineButton->AddListener([this] { Decline(); });
}

void BoostStampWindow::Show(MelodyDifficulty difficulty) {
  _melodyDifficulty = difficulty;
  Open();
}

void BoostStampWindow::OnClickCloseButton(bool isSEPlay) {
  if (isSEPlay) SoundPlayer::PlayCancel();
  CloseAction();
}

// The save comes after the event, so whatever a subscriber changes in the record during the call
// is written with it.
void BoostStampWindow::Accept() {
  SaveStampRecord::Property()._isAdUnreadBoost = true;
  SaveStampRecord::Property()._noSelectNumberBoost = 0;
  _onSubject.OnNext(_melodyDifficulty);
  SaveStampRecord::Instance().Save();
}

void BoostStampWindow::Decline() {
  ++SaveStampRecord::Property()._noSelectNumberBoost;
  _offSubject.OnNext(_melodyDifficulty);
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
