/*
 * Shows one course of a song on its button. SetMelody reads the level, fork and crown of the
 * course that was fixed at building; SetSelected changes only the tint and the blinking frame.
 */
#include "select/popup/melody_difficulty_panel.h"

#include "common/difficulty/difficulty_art.h"
#include "data/user/user_information.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels {

void DifficultyStar::SetLevel(int level) const {
  // Level 3 lights stars 0 to 2; a level above 10 lights all ten, while the number still shows it
  // in full.
  for (int i = 0; i < std::ssize(stars); ++i) stars.at(i)->SetEnabled(i < level);
  starCount->SetText(std::to_string(level));
}

void MelodyDifficultyPanel::SetMelody(const KelmoMelodyAttribute& melody) {
  const auto course = static_cast<std::size_t>(_difficulty);
  // A song may have fewer entries than there are courses; a missing one counts as level 0 without
  // a fork.
  _difficultyStar.SetLevel(course < melody.Stars.size() ? melody.Stars[course] : 0);
  _branch->SetActive(course < melody.Branches.size() && melody.Branches[course]);

  const auto& scores = UserInformation::HiScoreProperty();
  const Crown crown =
      CrownFor(scores.IsClear(melody.MelodyId, _difficulty), scores.IsFullCombo(melody.MelodyId, _difficulty));
  _crown->SetSprite(DifficultyArt::CrownSprite(crown)).GetNode().SetActive(crown != Crown::NoClear);
  SetSelected(false);
}

void MelodyDifficultyPanel::SetSelected(bool isSelected) {
  Kit::Recolor(*_button, isSelected ? SelectedColor : Color::White());
  _selectFrame->SetActive(isSelected);
}

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels
