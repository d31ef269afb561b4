#pragma once

#include <array>

#include "common/difficulty/difficulty_art.h"
#include "content/song/kelmo_melody_attribute.h"
#include "data/song/kelmo_melody_play_scored.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// The best score of each of a song's courses.
class ScorePanel : public Component {
 public:
  static ScorePanel& Build(Node& node);

  /// In course order.
  void SetScore(const std::vector<KelmoMelodyPlayScored>& records, bool isExistMax);

 private:
  Ref<Node> _maxScore;
  std::array<Ref<Text>, MelodyDifficultyCount> _scoreLabels;
};

/// The whole record of one course.
class DifficultyScorePanel : public Component {
 public:
  static DifficultyScorePanel& Build(Node& node);

  void SetScore(const KelmoMelodyPlayScored& record);

 private:
  std::vector<Ref<Text>> _scoreLabels;   ///< By `ScoreItem`.
  std::vector<Ref<Image>> _optionIcons;  ///< By option group.
  Ref<Image> _band;
  Ref<Image> _symbol;
  Ref<Text> _difficultyLabel;
  Ref<Image> _crown;
};

/// Shows the player's records of the song in the pop-up: of all its courses until one is chosen.
class ScoreHandler : public Component {
 public:
  static constexpr Vec2 Size{300, 224};

  /// The node should have that size.
  static ScoreHandler& Build(Node& node);

  void ShowScorePanel(const KelmoMelodyAttribute& melody);
  void ShowDifficultyScorePanel(const KelmoMelodyAttribute& melody, MelodyDifficulty difficulty);
  void HideScorePanel();

 private:
  Ref<ScorePanel> _scorePanel;
  Ref<DifficultyScorePanel> _difficultyScorePanel;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
