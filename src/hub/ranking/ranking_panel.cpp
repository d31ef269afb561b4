/*
 * Fills ranking rows and slides one panel over the other. Fill awaits the ranking, the month
 * before if wanted and the player's score before it touches a panel, and Setup then writes them
 * into reused rows. ShowRankingAsync fills the hidden panel and swaps the two, while
 * UpdateRankingAsync refills the visible one. Both rely on _index across awaits, so calls must not
 * overlap.
 */
#include "hub/ranking/ranking_panel.h"

#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "platform/clock.h"

namespace KELMO_APP::Scene::Ranking {
namespace {

constexpr float SlideSeconds = 0.2f;

std::string RankText(int rank) { return rank < 1 ? "圏外" : std::to_string(rank); }

/// Empty when the server sent no time, or one outside the calendar.
std::string TimeText(std::int64_t unixSeconds) {
  const auto time = platform::Clock::Current().ToLocal(unixSeconds);
  // The own row passes 0, which the first test turns into an empty text.
  return unixSeconds > 0 && time ? time->Format("MM/dd HH:mm:ss") : "";
}

// Searches the whole ranking, not just the rows that fit under MaxCount.
int MyRankIn(const RankingScoreRecord& ranking) {
  const auto mine = std::ranges::find(ranking.Score, UserInformation::KelmoNumber(), &GetScoreRankingData::kelmo_no);
  return mine == ranking.Score.end() ? PlayerItem::Unranked : mine->ranking;
}

}  // namespace

void PlayerItem::SetItem(int rank, const std::string& name, int score, bool isMyRank, std::int64_t time) {
  // Ranks 1 to 3 show a medal in place of the number: rank 3 takes _topImages[2], rank 4 shows its
  // text.
  const bool hasMedal = rank >= 1 && rank <= std::ssize(_topImages);
  _topRank->GetNode().SetActive(hasMedal);
  if (hasMedal) _topRank->SetSprite(_topImages[rank - 1]);
  _rank->SetText(RankText(rank)).GetNode().SetActive(!hasMedal);
  _name->SetUserName(rank, name, isMyRank);
  _score->SetText(std::to_string(score));
  _time->SetText(TimeText(time));
  // Hidden again on each call, so SetPrevRank has to come after SetItem.
  _prev->SetActive(false);
  SetBlinking(isMyRank);
}

void PlayerItem::SetPrevRank(int rank, int prevRank) {
  _prev->SetActive(true);
  _prevIcon->SetSprite(_prevImages[static_cast<std::size_t>(GetIconIndex(rank, prevRank))]);
  _prevText->SetText(fmt::format("(前月{})", RankText(prevRank)));
}

PlayerItem::Movement PlayerItem::GetIconIndex(int rank, int prevRank) {
  // The test for rank >= 1 keeps Unranked (-1) from counting as better than 5. From unranked to 5
  // is Better, from 5 to unranked is Worse, and unranked twice is Same.
  if (rank >= 1 && (prevRank < 0 || rank < prevRank)) return Movement::Better;
  return rank == prevRank ? Movement::Same : Movement::Worse;
}

void PlayerItem::SetBlinking(bool isBlinking) {
  // The live tween doubles as the blinking flag, so a row that stays the player's keeps its rhythm
  // on a refresh.
  if (isBlinking == _tween.IsAlive()) return;
  _tween.Kill();
  // A blink stopped halfway would otherwise leave the row faded.
  _canvasGroup->SetAlpha(1);
  if (!isBlinking) return;
  _tween = FadeTo(*_canvasGroup, 0.5f, AnimationTime).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void RankingPanel::Setup(const RankingScoreRecord& ranking, int myScore, const std::optional<RankingScoreRecord>& prev,
                         bool isTop) {
  const std::size_t count = std::min(ranking.Score.size(), MaxCount);
  // Rows are added but not removed: after 100 rows, a ranking of 30 hides the other 70 for later
  // use.
  while (_playerItems.size() < count)
    _playerItems.emplace_back(Instantiate(_playerItemBase, *_scroll->Content(), "Row"));
  for (std::size_t i = 0; i < _playerItems.size(); ++i) {
    _playerItems[i]->GetNode().SetActive(i < count);
    if (i >= count) continue;
    const GetScoreRankingData& row = ranking.Score[i];
    _playerItems[i]->SetItem(row.ranking, row.name, row.score, row.kelmo_no == UserInformation::KelmoNumber(),
                             row.timestamp);
  }
  _emptyNote->SetActive(count == 0);
  if (isTop) {
    _scroll->SetVelocity({});
    _scroll->Content()->SetY(0);
  }

  const int rank = MyRankIn(ranking);
  _myRank->SetItem(rank, UserInformation::Property()._userName, myScore, false, 0);
  if (prev) _myRank->SetPrevRank(rank, MyRankIn(*prev));
}

Task<bool> RankingPanelHandler::ShowRankingAsync(RankingQuery query, Direction direction, bool isPrev) {
  // Nothing visible has changed yet, so a failure leaves the old panel and _index as they were.
  if (!co_await Fill(1 - _index, std::move(query), isPrev, true)) co_return false;

  // In the order of Direction. For Right the side is {1, 0}: the new panel moves from anchors 1..2
  // to 0..1 while the old one moves from 0..1 to -1..0.
  constexpr std::array<Vec2, 4> Sides{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
  constexpr Vec2 Whole{1, 1};
  const Vec2 side = Sides[static_cast<std::size_t>(direction)];
  Node& shown = _rankingPanels[_index]->GetNode();
  Node& next = _rankingPanels[1 - _index]->GetNode().SetActive(true).SetAnchors(side, side + Whole);
  co_await Sequence(*this)
      .Append(AnchorsTo(shown, -side, Whole - side, SlideSeconds))
      .Join(AnchorsTo(next, {}, Whole, SlideSeconds));
  shown.SetActive(false);
  _index = 1 - _index;
  co_return true;
}

Task<bool> RankingPanelHandler::Fill(int index, RankingQuery query, bool isPrev, bool isTop) {
  const auto ranking = co_await RankingDataProvider::GetRankingAsync(query);
  std::optional<RankingScoreRecord> prev;
  if (isPrev) prev = co_await RankingDataProvider::GetRankingAsync(query.PrevMonth());
  const auto myBest = co_await RankingDataProvider::GetHiScoreAsync(query);
  // A missing own score is no failure and shows as 0.
  if (!ranking || (isPrev && !prev)) co_return false;

  _rankingPanels[index]->Setup(*ranking, myBest ? myBest->score : 0, prev, isTop);
  co_return true;
}

}  // namespace KELMO_APP::Scene::Ranking
