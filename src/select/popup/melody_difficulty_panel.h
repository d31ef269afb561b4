#pragma once

#include <array>

#include "content/song/kelmo_melody_attribute.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels {

/// A course's level, as a row of stars and as a number.
struct DifficultyStar {
  void SetLevel(int level) const;

  std::array<Ref<Image>, 10> stars;
  Ref<Text> starCount;
};

/// The button of one course: its name, symbol and level, whether it forks, and the player's crown.
class MelodyDifficultyPanel : public Component {
 public:
  static constexpr Color SelectedColor{1, 0.5f, 0.5f};

  /// The button is named after the course, as "Course_Easy".
  static MelodyDifficultyPanel& Build(Node& node, MelodyDifficulty difficulty, Action onClick);

  MelodyDifficulty Difficulty() const { return _difficulty; }
  /// Shows this course of the song, unselected.
  void SetMelody(const KelmoMelodyAttribute& melody);
  void SetSelected(bool isSelected);

 private:
  MelodyDifficulty _difficulty = MelodyDifficulty::Easy;
  DifficultyStar _difficultyStar;
  Ref<Button> _button;
  Ref<Node> _branch;
  Ref<Image> _crown;
  Ref<Node> _selectFrame;
};

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels
