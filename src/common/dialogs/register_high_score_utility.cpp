/*
 * Gathers the score records to register and, when some had problems, names the songs to the player
 * before handing the records over. The callback then runs from the dialog's button instead of at
 * once, so callers must not count on it having run when the call returns.
 */
#include "common/dialogs/register_high_score_utility.h"

#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"

namespace KELMO_APP::Scene::Common::Score {
namespace {

// Ids without a known song or title are skipped, so the result can be shorter than `melodyIds`, or
// empty.
std::vector<std::string> KnownTitles(const std::vector<std::string>& melodyIds) {
  const auto& songs = SaveCacheData::MelodyExpansionData().music_info;
  std::vector<std::string> titles;
  for (const std::string& id : melodyIds) {
    const auto song = std::ranges::find(songs, id, &MelodyExpansionData::id);
    if (song != songs.end() && !song->title.empty()) titles.push_back(song->title);
  }
  return titles;
}

}  // namespace

void RegisterHighScoreUtility::CheckRegisterHighScore(std::function<void(const Scores&)> onComplete) {
  auto registration = UserInformation::HiScoreProperty().GetRegisterHighScoreParameters();
  if (registration.problemIds.empty()) return onComplete(registration.parameters);
  // The records move into the callback while the titles are read from `problemIds`, a separate
  // member, so the order in which the arguments are evaluated does not matter.
  DialogHandler::ShowOKDialog(
      "以下の楽曲はデータに問題が見つかったため、\n修正しました。",
      [onComplete = std::move(onComplete), scores = std::move(registration.parameters)] { onComplete(scores); },
      DialogHandler::DefaultFontSize, SubMessage{ListTitles(KnownTitles(registration.problemIds)), 50, 80});
}

std::string RegisterHighScoreUtility::ListTitles(const std::vector<std::string>& titles) {
  constexpr std::array Separators{",", ",\n", ",", ",\n", ",...."};
  std::string text;
  for (std::size_t i = 0; i < std::min(titles.size(), Separators.size()); ++i) text += titles[i] + Separators[i];
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace KELMO_APP::Scene::Common::Score
