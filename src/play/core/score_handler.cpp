/*
 * Adds up the core handler's published judgements and makes a play's result from them. Judgements
 * are counted one by one, while each score overwrites the one before, so the result holds the last
 * score, combo record and gauge published. The result is made from a copy; the counts run on until
 * `Initialize` clears them.
 */
#include "play/core/score_handler.h"

#include "common/options/melody_play_setting_utility.h"

namespace KELMO_APP::Scene::MelodyPlay::Score {

using MelodyPlayResult::ResultScoreParameter;

ScoreHandler::ScoreHandler(const KelmoCoreHandler& kelmoCoreHandler) {
  kelmoCoreHandler.HitResultObservable().Subscribe(*this, [this](const HitResultParameter& hit) { Count(hit); });
  kelmoCoreHandler.ScoreObservable().Subscribe(*this, [this](const ScoreParameter& score) {
    _tally.Score = score.score;
    _tally.MaxCombo = score.maxCombo;
    _tally.Limit = score.tamashii;
  });
}

void ScoreHandler::Count(const HitResultParameter& hit) {
  using enum HitResultTypes;
  const NoteBehavior behavior = NoteUtility::TypeToBehavior(hit.noteType);
  if (behavior == NoteBehavior::Normal) {
    _tally.Perfect += hit.hitType == Perfect;
    _tally.Good += hit.hitType == Good;
    _tally.Miss += hit.hitType == Miss || hit.hitType == Drop;
  } else if (behavior != NoteBehavior::None) {
    _tally.Barrage += hit.hitType == Perfect;
  }
}

ResultScoreParameter ScoreHandler::GetResultParameter(std::string melodyName, int course, int options) const {
  ResultScoreParameter result = _tally;
  result.Name = std::move(melodyName);
  result.Course = course;
  result.Options = options;

  const int hits = result.Perfect + result.Good;
  const bool mustBePerfect =
      MelodyPlaySettingUtility::GetSpecialOption(options) == MelodyPlaySettingDefine::SpecialOption::Perfect;
  // Rounds down: 199 hits and 1 miss give 19900 / 200 = 99. Testing for no hits also avoids 0 / 0.
  result.HitPercent = hits == 0 ? 0 : hits * 100 / (hits + result.Miss);
  result.IsFullCombo = result.Miss == 0;
  // Under the Perfect option one miss fails the play, however full the gauge.
  result.IsClear = result.Limit >= MelodyPlayUtility::MeterLimits.at(course) && (!mustBePerfect || result.IsFullCombo);
  return result;
}

}  // namespace KELMO_APP::Scene::MelodyPlay::Score
