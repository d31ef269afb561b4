/*
 * Opens, closes and runs the card over the centred song. Show stores the record, fills the
 * contents and activates the window; the contents then grow by themselves while OnUpdate passes
 * their size to the row. Closing by tap waits for the animation, whereas a moving or hidden list
 * closes the card at once, and both end in the virtual Close. The excerpt's fetching and playing
 * are tracked by two flags, because a fetch can outlast the card that asked for it.
 */
#include "select/popup/melody_difficulty_selection_panel.h"

#include "content/song/kelmo_core_common_constant.h"
#include "framework/sound/sound_player.h"
#include "select/popup/contents_panel.h"
#include "select/popup/melody_difficulty_panel.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels {

void MelodyDifficultySelectionPanel::SetUp(MelodyRecord melody, const std::string& date, SizeReceiver onUpdateSize) {
  if (!CanShow()) return;
  Show(std::move(melody), std::move(onUpdateSize));
  // Contents may depend on `_melodyAttribute`, so it is asked only after Show has set it.
  Contents().SetUp(*_melodyAttribute, date);
  ReportSize();
}

void MelodyDifficultySelectionPanel::OpenFromStarted(MelodyRecord melody, const std::string& date,
                                                     SizeReceiver onUpdateSize) {
  if (!CanShow()) return;
  Show(std::move(melody), std::move(onUpdateSize));
  Contents().OpenFromStarted(*_melodyAttribute, date);
  ReportSize();
}

void MelodyDifficultySelectionPanel::CloseArea() {
  Contents().Close([this] { Close(); });
}

void MelodyDifficultySelectionPanel::ForceClose() {
  if (!IsActive()) return;
  Contents().ForceClose();
  Close();
}

bool MelodyDifficultySelectionPanel::IsAnimationRunning() const {
  return IsActive() && Contents().IsAnimationRunning();
}

void MelodyDifficultySelectionPanel::OnUpdate() {
  if (!IsActive()) return;
  ReportSize();
  if (_scroller->Rect().IsDrag() || _scroller->Rect().IsScrolling()) ForceClose();
}

bool MelodyDifficultySelectionPanel::CanShow() const { return _scroller->IsActive(); }

void MelodyDifficultySelectionPanel::WatchList() {
  // A hidden list stops the updates of this node as well, so the frame tick looks out for it.
  EveryUpdate().Subscribe(*this, [this] {
    if (!CanShow()) ForceClose();
  });
}

void MelodyDifficultySelectionPanel::OnDestroy() { KelmoCoreCommonConstant::DeleteAuditionFile(); }

ContentsPanel& MelodyDifficultySelectionPanel::Contents() const { return *_difficultySelectionPanel; }

void MelodyDifficultySelectionPanel::SetContents() {
  for (const auto& panel : _difficultyPanels) panel->SetMelody(*_melodyAttribute);
  ChangeMax(false);
}

void MelodyDifficultySelectionPanel::Close() {
  RemoveAuditionMelody();
  // The last size goes out before the receiver is dropped, so the row ends at the closed size.
  ReportSize();
  _onUpdateSize = {};
  _window->SetActive(false);
}

void MelodyDifficultySelectionPanel::OnClickDifficulty(MelodyDifficulty difficulty) {
  SoundPlayer::PlaySelect();
  Select(difficulty);
}

void MelodyDifficultySelectionPanel::OnClickChangeMax() {
  SoundPlayer::PlaySelect();
  ChangeMax(!_isShowMax);
}

void MelodyDifficultySelectionPanel::Select(MelodyDifficulty difficulty) {
  _difficulty = difficulty;
  for (const auto& panel : _difficultyPanels) panel->SetSelected(panel->Difficulty() == difficulty);
}

void MelodyDifficultySelectionPanel::Show(MelodyRecord melody, SizeReceiver onUpdateSize) {
  // Has to come before the new record and receiver are stored: a derived Contents picks its panel
  // by the old record, and the closing size belongs to the old row.
  ForceClose();
  _melodyAttribute = std::move(melody);
  _onUpdateSize = std::move(onUpdateSize);
  SetContents();
  _window->SetActive(true);
}

// For a song with five levels, false shows Easy to Mania and true shows Max in Mania's place.
// Courses past the end of Stars stay hidden.
void MelodyDifficultySelectionPanel::ChangeMax(bool isShowMax) {
  _isShowMax = isShowMax;
  const auto hidden = isShowMax ? MelodyDifficulty::Mania : MelodyDifficulty::Max;
  for (int i = 0; i < MelodyDifficultyCount; ++i) {
    const bool isShown = i < std::ssize(_melodyAttribute->Stars) && MelodyDifficulty(i) != hidden;
    _difficultyPanels.at(i)->GetNode().SetActive(isShown);
  }
  _difficultySelectionPanel->SetMaxImage(isShowMax);
}

void MelodyDifficultySelectionPanel::ReportSize() const {
  if (_onUpdateSize) _onUpdateSize(Contents().PanelSize());
}

void MelodyDifficultySelectionPanel::OnClickAuditionMelody() {
  // If the card closes during a fetch, RemoveAuditionMelody clears only `_isPlayAudition`; the
  // callback then deletes the file and plays nothing, and new presses are refused until it has
  // come.
  if (_isPlayAudition || _isFetchingAudition || IsBusy()) return;
  _isPlayAudition = _isFetchingAudition = true;
  _auditions->DownloadAudition(*_melodyAttribute, Owned([this](bool isReset) {
    _isFetchingAudition = false;
    if (isReset) _isPlayAudition = false;
    if (!_isPlayAudition) return KelmoCoreCommonConstant::DeleteAuditionFile();
    PlayAudition(Owned([this] {
                   KelmoCoreCommonConstant::DeleteAuditionFile();
                   _isPlayAudition = false;
                 }),
                 Owned([this] { _isPlayAudition = false; }));
  }));
}

void MelodyDifficultySelectionPanel::RemoveAuditionMelody() {
  // The flag is cleared before the stop, so a repeated call stops nothing.
  if (std::exchange(_isPlayAudition, false)) StopAudition();
}

Task<> MelodyDifficultySelectionPanel::EndAudition() {
  RemoveAuditionMelody();
  // Clearing the play flag does not end a fetch, so its callback is awaited and can remove the
  // file first.
  co_await WaitWhile([this] { return _isFetchingAudition; });
}

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels
