/*
 * Adds the taking of a reward to the difficulty pop-up. Initialize fixes the card and whether a
 * download is offered at all; SetContents then switches the button between free and already
 * acquired for the song shown. A click ends the audition, downloads the song and leaves for song
 * selection.
 */
#include "select/stamp_list/stamp_melody_list_difficulty_selection_panel.h"

#include "framework/scene/root_manager.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::StampMelodyListV6 {

void StampMelodyListDifficultySelectionPanel::Initialize(int cardIndex, OpenOrder openOrder) {
  _cardIndex = cardIndex;
  _downloadButton->GetNode().SetActive(openOrder == OpenOrder::Download);
}

void StampMelodyListDifficultySelectionPanel::SetContents() {
  MelodyDifficultySelectionPanel::SetContents();
  const bool isAcquired = Reward()->IsAcquired;
  _downloadButton->SetEnabled(!isAcquired);
  Kit::Recolor(*_downloadButton, isAcquired ? Palette::Quiet : Palette::Coral);
  _downloadMark->SetActive(!isAcquired);
  _acquiredMark->SetActive(isAcquired);
}

void StampMelodyListDifficultySelectionPanel::PlayAudition(Action onStop, Action onFailed) {
  _soundPlayer->Play(*_melodyAttribute);
  _soundPlayer->SetStopCallback(std::move(onStop), std::move(onFailed));
}

std::shared_ptr<StampMelodyAttribute> StampMelodyListDifficultySelectionPanel::Reward() const {
  // An unchecked cast: it holds because the scene fills this list with StampMelodyAttribute
  // objects only.
  return std::static_pointer_cast<StampMelodyAttribute>(_melodyAttribute);
}

void StampMelodyListDifficultySelectionPanel::OnClickDownload() {
  // A second click while the first is still being worked on does nothing.
  if (!IsBusy()) _action = Start(DownloadAndLeave(Reward()));
}

Task<> StampMelodyListDifficultySelectionPanel::DownloadAndLeave(std::shared_ptr<StampMelodyAttribute> reward) {
  co_await EndAudition();
  // A download that does not succeed leaves the player here, with the pop-up usable again.
  if (!co_await _melodyDownloadExecutor->DownloadStampMelody(reward, _cardIndex)) co_return;
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
}

}  // namespace KELMO_APP::Scene::StampMelodyListV6
