/*
 * Fills the two score panels with the player's high scores and switches between them. ScoreHandler
 * hides both, fills one while it is hidden and then shows it, so the two are not visible together.
 * Records are read from UserInformation on each call, so a repeated call picks up new scores.
 */
#include "select/scores/score_handler.h"

#include "common/options/melody_play_setting_utility.h"
#include "data/user/user_information.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

KelmoMelodyPlayScored GetScore(const KelmoMelodyAttribute& melody, MelodyDifficulty difficulty) {
  return UserInformation::HiScoreProperty().GetHiScore(melody.MelodyId, difficulty);
}

// The loop relies on difficulties being numbered from 0 without gaps. A song without Max yields
// records up to Mania, so a record's position still matches its label in ScorePanel.
std::vector<KelmoMelodyPlayScored> GetAllScore(const KelmoMelodyAttribute& melody) {
  const auto last = melody.IsExistDifficultyMax() ? MelodyDifficulty::Max : MelodyDifficulty::Mania;
  std::vector<KelmoMelodyPlayScored> records;
  for (int i = 0; i <= static_cast<int>(last); ++i) records.push_back(GetScore(melody, MelodyDifficulty(i)));
  return records;
}

}  // namespace

void ScorePanel::SetScore(const std::vector<KelmoMelodyPlayScored>& records, bool isExistMax) {
  _maxScore->SetActive(isExistMax);
  // Without a Max record that label keeps its former text, but its row is hidden. More records
  // than labels would make at() throw.
  for (std::size_t i = 0; i < records.size(); ++i) {
    _scoreLabels.at(i)->SetText(std::to_string(records[i][ScoreItem::Score]));
  }
}

void DifficultyScorePanel::SetScore(const KelmoMelodyPlayScored& record) {
  for (std::size_t i = 0; i < _scoreLabels.size(); ++i) _scoreLabels[i]->SetText(std::to_string(record[ScoreItem(i)]));
  for (std::size_t i = 0; i < _optionIcons.size(); ++i) {
    // Icon i stands for option group i. GetOption takes that group's choice from the record's
    // Option value, and a choice of 0 hides the icon.
    const auto group = MelodyPlaySettingDefine::Groups.at(i);
    const int option = MelodyPlaySettingUtility::GetOption(group, record[ScoreItem::Option]);
    _optionIcons[i]->SetSprite(IconTextureHolder::GetIcon(group, option)).GetNode().SetActive(option != 0);
  }

  const MelodyDifficulty difficulty = record.Difficulty();
  _band->SetColor(DifficultyArt::Accent(difficulty));
  _symbol->SetSprite(DifficultyArt::Symbol(difficulty));
  DifficultyArt::ShowName(*_difficultyLabel, difficulty);
  _crown->SetSprite(DifficultyArt::CrownSprite(CrownFor(record.IsClear(), record.IsFullCombo())));
}

void ScoreHandler::ShowScorePanel(const KelmoMelodyAttribute& melody) {
  HideScorePanel();
  _scorePanel->SetScore(GetAllScore(melody), melody.IsExistDifficultyMax());
  _scorePanel->GetNode().SetActive(true);
}

void ScoreHandler::ShowDifficultyScorePanel(const KelmoMelodyAttribute& melody, MelodyDifficulty difficulty) {
  HideScorePanel();
  _difficultyScorePanel->SetScore(GetScore(melody, difficulty));
  _difficultyScorePanel->GetNode().SetActive(true);
}

void ScoreHandler::HideScorePanel() {
  _scorePanel->GetNode().SetActive(false);
  _difficultyScorePanel->GetNode().SetActive(false);
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
