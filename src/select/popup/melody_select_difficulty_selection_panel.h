#pragma once

#include "common/select_sound/melody_select_sound_player.h"
#include "select/popup/melody_difficulty_selection_panel.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

class BoostStampWindow;
class MelodyDownloadExecutor;
class MelodyListProvider;
class ScoreHandler;

/// Song selection's pop-up. It leads from the choice of a course, by way of the boost offer and the download, to the
/// play; and it marks favourites and picks songs at random.
class MelodySelectDifficultySelectionPanel : public MelodyDifficultySelectionPanel {
 public:
  using FavoriteListener = std::function<void(const KelmoMelodyAttribute&)>;

  /// Puts the pop-up in the scroller's centre slot, its score panels on `scoreBox`, and the boost offer and the
  /// download overlay under `windows`, which covers the screen.
  static MelodySelectDifficultySelectionPanel& Build(FilterPanelsScrollerBase& scroller, MelodyListProvider& songs,
                                                     MelodySelectSoundPlayer& sounds, Node& scoreBox, Node& windows);

  void Initialize(FavoriteListener updateFavorite) { _updateFavorite = std::move(updateFavorite); }

 private:
  ContentsPanel& Contents() const override;
  void SetContents() override;
  void Close() override;
  void OnClickDifficulty(MelodyDifficulty difficulty) override;
  void OnClickChangeMax() override;
  void PlayAudition(Action onStop, Action onFailed) override;
  void StopAudition() override;

  bool IsRandom() const;
  void Choose(MelodyDifficulty difficulty);
  void OnClickFavorite();
  void RandomSelect();
  void OnClickNext();

  // The steps of a start.
  Task<> MelodyPlay(MelodyRecord melody, MelodyDifficulty difficulty);
  Task<> OfferBoost(MelodyDifficulty difficulty);
  Task<> WaitAdCompleteAsync();
  Task<bool> Download(MelodyRecord melody);
  Task<> MelodyPlaySceneTo(MelodyRecord melody, MelodyDifficulty difficulty);

  Ref<MelodyListProvider> _melodyListProvider;
  Ref<MelodySelectSoundPlayer> _soundPlayer;
  Ref<ScoreHandler> _scoreHandler;
  Ref<MelodyDownloadExecutor> _melodyDownloadExecutor;
  Ref<BoostStampWindow> _boostStampWindow;
  Ref<RandomContentsPanel> _randomContentsPanel;
  Ref<Node> _nextButton;
  Ref<Node> _startMark;
  Ref<Node> _lockedMark;
  FavoriteListener _updateFavorite;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
