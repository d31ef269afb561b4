#pragma once

#include "hub/ranking/ranking_data_provider.h"

namespace KELMO_APP::Scene::Ranking {

/// The name in a row: larger on the podium, and yellow when it is the player's.
class UserNameHandler : public Component {
 public:
  void SetUserName(int rank, const std::string& userName, bool isMyRank);
};

/// One row of a ranking.
class PlayerItem : public Component {
 public:
  enum class Movement { Better, Same, Worse };

  static constexpr float AnimationTime = 1;
  static constexpr int Unranked = -1;

  static PlayerItem& Build(Node& node, Color color);

  /// The player's own row in the list blinks. A time of 0 is not shown.
  void SetItem(int rank, const std::string& name, int score, bool isMyRank, std::int64_t time);
  /// Shows how the rank has moved since the month before.
  void SetPrevRank(int rank, int prevRank);
  static Movement GetIconIndex(int rank, int prevRank);

 private:
  void SetBlinking(bool isBlinking);

  Ref<Image> _topRank;
  Ref<Text> _rank;
  Ref<UserNameHandler> _name;
  Ref<Text> _score;
  Ref<Text> _time;
  Ref<Node> _prev;
  Ref<Image> _prevIcon;
  Ref<Text> _prevText;
  Ref<CanvasGroup> _canvasGroup;
  std::array<Sprite, 3> _topImages;
  std::array<Sprite, 3> _prevImages;
  Tween _tween;
};

/// A ranking's rows, and the player's own below them.
class RankingPanel : public Component {
 public:
  static constexpr std::size_t MaxCount = 100;

  static RankingPanel& Build(Node& node);

  /// With `prev`, the ranking of the month before, the own row shows the movement.
  void Setup(const RankingScoreRecord& ranking, int myScore, const std::optional<RankingScoreRecord>& prev, bool isTop);

 private:
  Ref<ScrollView> _scroll;
  Template<PlayerItem> _playerItemBase;
  std::vector<Ref<PlayerItem>> _playerItems;
  Ref<Node> _emptyNote;
  Ref<PlayerItem> _myRank;
};

/// Two panels that take turns: a new ranking is filled into the hidden one, which then slides in.
class RankingPanelHandler : public Component {
 public:
  /// The side from which the new ranking comes.
  enum class Direction { Left, Right, Up, Down };

  static RankingPanelHandler& Build(Node& node);

  /// Each is false, and changes nothing, when the ranking cannot be had. `isPrev` joins the month before.
  Task<bool> ShowRankingAsync(RankingQuery query, Direction direction, bool isPrev);
  Task<bool> UpdateRankingAsync(RankingQuery query, bool isPrev, bool isTop) {
    return Fill(_index, std::move(query), isPrev, isTop);
  }

 private:
  Task<bool> Fill(int index, RankingQuery query, bool isPrev, bool isTop);

  std::array<Ref<RankingPanel>, 2> _rankingPanels;
  int _index = 0;
};

}  // namespace KELMO_APP::Scene::Ranking
