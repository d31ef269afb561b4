/*
 * Runs the ranking scene. Materialize loads the songs, restores the player's last song and course,
 * and shows the first ranking. The buttons change _index, _difficulty or _date and start
 * SetRankingAsync, which derives _month, slides the ranking in and then updates the labels, while
 * OnUpdate starts a quiet refresh of the current month. _isAnimation keeps these from overlapping,
 * and it stays set after a failed load while ShowFailure leads out of the scene.
 */
#include "hub/ranking/ranking_scene_material.h"

#include "common/difficulty/difficulty_art.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Scene::Ranking {
namespace {

Month CurrentMonth() {
  const auto now = AbsoluteTimer::GetCurrentTime();
  return std::chrono::year(now.Year()) / now.Month();
}

// Signed: from December 2022 to March 2024 is 15, and the reverse is -15.
int MonthInterval(Month first, Month second) { return static_cast<int>((second - first).count()); }

/// A step round a ring of `count` places.
int Around(int place, int step, int count) { return (place + step + count) % count; }

/// A song whose record lists no courses is still ranked on its first.
int CourseCount(const KelmoMelodyAttribute& melody) { return std::max(melody.Difficulty(), 0) + 1; }

}  // namespace

void RankingHeader::SetHeader(Month month, const std::string& title, MelodyDifficulty difficulty) {
  _date->SetText(fmt::format("{}年{}月", int(month.year()), unsigned(month.month())));
  _title->SetText(title);
  DifficultyArt::ShowName(*_difficulty, difficulty);
  _icon->SetSprite(DifficultyArt::Symbol(difficulty));
}

Task<> DifficultyFade::FadeAsync(MelodyDifficulty difficulty) {
  // The new course is stored before the fade, and choosing the same one again skips the animation.
  if (std::exchange(_difficulty, difficulty) != difficulty) co_await ColorTo(*_image, BackgroundOf(difficulty), 0.2f);
}

Task<> RankingSceneMaterial::Materialize() {
  _melodyAttributes = co_await MelodyAttributeHandler::SetupMelodySelectAttributeAsync();
  if (_melodyAttributes.empty()) co_return ShowFailure();

  const UserProperty& user = UserInformation::Property();
  const auto last = std::ranges::find(_melodyAttributes, user._melodyId, &KelmoMelodyAttribute::MelodyId);
  // A last song that is no longer listed leaves _index at 0.
  if (last != _melodyAttributes.end()) _index = static_cast<int>(last - _melodyAttributes.begin());
  // Needs _index first, because the upper limit comes from the chosen song: with four courses the
  // highest value is 3.
  _difficulty = std::clamp(user._difficulty, MelodyDifficulty::Easy, MelodyDifficulty(CourseCount(Melody()) - 1));
  // In March 2024 this is -15. A clock set before PrevMaxDate gives 0, which leaves a single month
  // to choose.
  _prevMax = std::min(0, MonthInterval(CurrentMonth(), PrevMaxDate));
  co_await SetRankingAsync(Direction::Down);
}

Task<> RankingSceneMaterial::Cleanup() {
  SoundPlayer::StopMenuBGM();
  co_return;
}

void RankingSceneMaterial::OnStart() { SoundPlayer::PlayMenuBGM(); }

void RankingSceneMaterial::OnUpdate() {
  if (_isAnimation || _date != 0 || Time::Now() < _nextRefreshTime) return;
  if (IsStale() && !RootManager::Instance().IsLoadingScreenUp()) Start(UpdateRankingAsync());
}

void RankingSceneMaterial::OnClickMelody(int step) {
  if (_isAnimation) return;
  SoundPlayer::PlaySelect();
  // Steps at least once, and with the Max course chosen goes on past songs that lack it.
  do {
    _index = Around(_index, step, std::ssize(_melodyAttributes));
  } while (_difficulty == MelodyDifficulty::Max && !Melody().IsExistDifficultyMax());
  Start(SetRankingAsync(step > 0 ? Direction::Down : Direction::Up));
}

void RankingSceneMaterial::OnClickDifficulty(int step) {
  if (_isAnimation) return;
  SoundPlayer::PlaySelect();
  _difficulty = DifficultyAt(step);
  Start(SetRankingAsync(step > 0 ? Direction::Right : Direction::Left));
}

void RankingSceneMaterial::OnClickDate(int step) {
  if (_isAnimation) return;
  SoundPlayer::PlaySelect();
  // Shifts the range _prevMax..0 to start at 0, steps, and shifts back. With _prevMax at -15, a
  // step of 1 from 0 gives Around(15, 1, 16) = 0, hence -15, the oldest month.
  _date = _prevMax + Around(_date - _prevMax, step, 1 - _prevMax);
  Start(SetRankingAsync(step > 0 ? Direction::Right : Direction::Left));
}

void RankingSceneMaterial::OnClickLastMonth() {
  if (_isAnimation) return;
  SoundPlayer::PlayCancel();
  _date = 0;
  Start(SetRankingAsync(Direction::Left));
}

void RankingSceneMaterial::OnClickClose() {
  if (_isAnimation) return;
  SoundPlayer::PlayCancel();
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
}

Task<> RankingSceneMaterial::SetRankingAsync(Direction direction) {
  _isAnimation = true;
  // Must precede Query(), which reads _month.
  _month = CurrentMonth() + std::chrono::months(_date);
  if (!co_await _rankingPanelHandler->ShowRankingAsync(Query(), direction, JoinsPrevMonth())) co_return ShowFailure();
  co_await _difficultyFade->FadeAsync(_difficulty);
  SetUI();
  _isAnimation = false;
}

Task<> RankingSceneMaterial::UpdateRankingAsync() {
  _isAnimation = true;
  // A month that has just ended stays on screen, as the month before; an older one gives way to the current.
  const bool jumps = MonthInterval(_month, CurrentMonth()) >= 2;
  // With March on screen, April gives an interval of 1 and March stays with _date -1. May gives 2,
  // so the view moves to May with _date 0.
  if (jumps) _month = CurrentMonth();
  // Set before JoinsPrevMonth() reads it, so a month that has become the previous one loses its
  // comparison.
  _date = _month == CurrentMonth() ? 0 : -1;

  co_await _rankingPanelHandler->UpdateRankingAsync(Query(), JoinsPrevMonth(), jumps);
  // Still stale means nothing new was stored, and without the wait OnUpdate would ask again at
  // once.
  if (IsStale()) _nextRefreshTime = Time::Now() + RefreshBackOffSeconds;
  SetUI();
  _isAnimation = false;
}

void RankingSceneMaterial::SetUI() {
  _rankingHeader->SetHeader(_month, Melody().MainTitle, _difficulty);
  // The arrows preview the courses a click would lead to, by the same ring as OnClickDifficulty.
  _nextDifficultyIcon->SetSprite(DifficultyArt::Symbol(DifficultyAt(1)));
  _prevDifficultyIcon->SetSprite(DifficultyArt::Symbol(DifficultyAt(-1)));
  _lastMonth->SetActive(_date != 0);
}

void RankingSceneMaterial::ShowFailure() {
  // A failure during the build would otherwise offer a way out that the root still ignores.
  constexpr auto leave = []() -> Task<> {
    co_await WaitWhile([] { return RootManager::Instance().IsLoadingScreenUp(); });
    co_await DialogHandler::ShowOKDialog("ランキングの取得に失敗しました。").DisplayWait();
    RootManager::Instance().SafeSceneTransition(SceneCategory::MelodySelectV6);
  };
  // The lambda captures nothing, so its coroutine can go on after this function has returned.
  Start(leave());
}

MelodyDifficulty RankingSceneMaterial::DifficultyAt(int step) const {
  // From course 3 of 4, a step of 1 wraps to 0.
  return MelodyDifficulty(Around(static_cast<int>(_difficulty), step, CourseCount(Melody())));
}

bool RankingSceneMaterial::IsStale() const { return UserInformation::RankingProperty().IsUpdateRanking(Query().Key()); }

}  // namespace KELMO_APP::Scene::Ranking
