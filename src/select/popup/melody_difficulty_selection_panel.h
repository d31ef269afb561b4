#pragma once

#include <array>

#include "content/download/melody_download_executor_base.h"

namespace KELMO_APP::UI {
class FixedFlickScrollRect;
}

namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels {

class ContentsPanel;
class DifficultySelectionContentsPanel;
class MelodyDifficultyPanel;

/// The card that opens over the centred song of a list, with a button for each course. It closes whenever the list
/// moves or is hidden, and reports its size every frame so that the row under it can follow.
class MelodyDifficultySelectionPanel : public Component, public DragHandler {
 public:
  using Melody = std::shared_ptr<KelmoMelodyAttribute>;
  using SizeReceiver = std::function<void(Vec2 size)>;

  static constexpr Vec2 ClosedSize{678, 76};
  static constexpr Vec2 OpenSize{770, 220};

  /// The list that it lies over. A drag that starts on the card moves that list.
  void Follow(FixedFlickScrollRect& list);

  /// `date` is when the song expires, or empty.
  void SetUp(Melody melody, const std::string& date, SizeReceiver onUpdateSize);
  /// The same without the animation.
  void OpenFromStarted(Melody melody, const std::string& date, SizeReceiver onUpdateSize);
  /// Closes with the animation, unless one is running.
  void CloseArea();
  void ForceClose();

  bool IsActive() const { return _window->IsActive(); }
  bool IsAnimationRunning() const;

 protected:
  /// For the templates: builds the card around the middle of this node. The back key does `onBackKey` unless `IsBusy`.
  void BuildCard(AuditionMelodyDownloadExecutorBase& auditions, Action onBackKey);

  virtual ContentsPanel& Contents() const;
  /// Fills the card from `_melodyAttribute`, before it opens.
  virtual void Initialize();
  virtual void Close();
  virtual bool IsBusy() const = 0;
  virtual void OnClickDifficulty(MelodyDifficulty difficulty);
  virtual void OnClickChangeMax();
  /// Plays the excerpt that has just been fetched.
  virtual void PlayAudition(Action onStop) = 0;
  virtual void StopAudition() = 0;

  void Select(MelodyDifficulty difficulty);
  /// Ends the audition, and waits until none is being fetched.
  Task<> EndAudition();

  Ref<Node> _window;
  Ref<DifficultySelectionContentsPanel> _difficultySelectionPanel;
  Melody _melodyAttribute;
  MelodyDifficulty _difficulty = MelodyDifficulty::Easy;
  bool _isShowMax = false;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  bool IsScrolling() const;
  bool CanShow() const;
  bool Show(Melody melody, SizeReceiver onUpdateSize);
  void ChangeMax(bool isShowMax);
  void ReportSize() const;
  void OnClickAuditionMelody();
  void RemoveAuditionMelody();

  Ref<FixedFlickScrollRect> _list;
  std::array<Ref<MelodyDifficultyPanel>, MelodyDifficultyCount> _difficultyPanels;
  SizeReceiver _onUpdateSize;
  Ref<AuditionMelodyDownloadExecutorBase> _auditions;
  bool _isFetchingAudition = false;
  bool _isPlayAudition = false;
};

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels

namespace KELMO_APP::Scene {
using Common::FilterMelodySelect::DifficultyPanels::MelodyDifficultySelectionPanel;
}
