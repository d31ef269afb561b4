#pragma once

#include <array>

#include "content/download/melody_download_executor_base.h"
#include "select/scroll/panels_scroller.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels {

class ContentsPanel;
class DifficultySelectionContentsPanel;
class MelodyDifficultyPanel;
class RandomContentsPanel;

/// The card that opens over the centred song of a list, with a button for each course. It closes whenever the list
/// moves, and reports its size every frame so that the row under it can follow.
class MelodyDifficultySelectionPanel : public Component {
 public:
  using SizeReceiver = std::function<void(Vec2 size)>;

  static constexpr Vec2 ClosedSize = FilterItemPanelBase::Size;
  static constexpr Vec2 OpenSize{770, FilterPanelsScrollerBase::MaxItemSize};

  /// `date` is when the song expires, or empty.
  void SetUp(MelodyRecord melody, const std::string& date, SizeReceiver onUpdateSize);
  /// The same without the animation.
  void OpenFromStarted(MelodyRecord melody, const std::string& date, SizeReceiver onUpdateSize);
  /// Closes with the animation, unless one is running.
  void CloseArea();
  void ForceClose();

  bool IsActive() const { return _window->IsActive(); }
  /// Only over a list that is shown; over a hidden one it closes at once.
  bool CanShow() const;
  bool IsAnimationRunning() const;
  /// From the press of its main button until that has failed or the scene changes. The back key should wait.
  bool IsBusy() const { return _action.IsRunning(); }

 protected:
  /// For the templates: builds the card on this node, which lies in the scroller's centre slot.
  void BuildCard(FilterPanelsScrollerBase& scroller, AuditionMelodyDownloadExecutorBase& auditions);

  virtual ContentsPanel& Contents() const;
  /// Fills the card from `_melodyAttribute`, before it opens.
  virtual void SetContents();
  virtual void Close();
  virtual void OnClickDifficulty(MelodyDifficulty difficulty);
  virtual void OnClickChangeMax();
  /// Plays the excerpt that has just been fetched. `onFailed` runs in place of `onStop` when it cannot be opened.
  virtual void PlayAudition(Action onStop, Action onFailed) = 0;
  virtual void StopAudition() = 0;

  void Select(MelodyDifficulty difficulty);
  /// Ends the audition, and waits until none is being fetched.
  Task<> EndAudition();

  Ref<FilterPanelsScrollerBase> _scroller;
  Ref<Node> _window;
  Ref<DifficultySelectionContentsPanel> _difficultySelectionPanel;
  MelodyRecord _melodyAttribute;
  MelodyDifficulty _difficulty = MelodyDifficulty::Easy;
  bool _isShowMax = false;
  Handle _action;

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  void WatchList();
  void Show(MelodyRecord melody, SizeReceiver onUpdateSize);
  void ChangeMax(bool isShowMax);
  void ReportSize() const;
  void OnClickAuditionMelody();
  void RemoveAuditionMelody();

  std::array<Ref<MelodyDifficultyPanel>, MelodyDifficultyCount> _difficultyPanels;
  SizeReceiver _onUpdateSize;
  Ref<AuditionMelodyDownloadExecutorBase> _auditions;
  bool _isFetchingAudition = false;
  bool _isPlayAudition = false;
};

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels

namespace KELMO_APP::Scene {
using Common::FilterMelodySelect::DifficultyPanels::ContentsPanel;
using Common::FilterMelodySelect::DifficultyPanels::MelodyDifficultySelectionPanel;
using Common::FilterMelodySelect::DifficultyPanels::RandomContentsPanel;
}  // namespace KELMO_APP::Scene
