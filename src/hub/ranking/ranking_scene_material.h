#pragma once

#include "content/song/kelmo_melody_attribute.h"
#include "framework/scene/scene_base.h"
#include "hub/ranking/ranking_panel.h"

namespace KELMO_APP::Scene::Ranking {

using Melodies = std::vector<std::shared_ptr<KelmoMelodyAttribute>>;

struct MelodyAttributeHandler {
  /// The songs on the device and in the stored catalogue that the server describes, by genre and then by reading.
  static Task<Melodies> SetupMelodySelectAttributeAsync();
};

/// Says which ranking is shown.
class RankingHeader : public Component {
 public:
  void SetHeader(Month month, const std::string& title, MelodyDifficulty difficulty);

 private:
  friend class RankingSceneMaterial;

  Ref<Text> _date;
  Ref<Text> _title;
  Ref<Text> _difficulty;
  Ref<Image> _icon;
};

/// The backdrop, which takes the colour of the course.
class DifficultyFade : public Component {
 public:
  static DifficultyFade& Build(Node& scene);

  Task<> FadeAsync(MelodyDifficulty difficulty);

 private:
  static Color BackgroundOf(MelodyDifficulty difficulty);

  Ref<Image> _image;
  MelodyDifficulty _difficulty = MelodyDifficulty::Easy;
};

/// The monthly rankings, one song, course and month at a time.
class RankingSceneMaterial : public SceneMaterialBase {
 public:
  /// The oldest month that has a ranking.
  static constexpr Month PrevMaxDate = std::chrono::year(2022) / 12;

  static RankingSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  using Direction = RankingPanelHandler::Direction;

  /// After a refresh that brought nothing, so that an offline player is not locked out by one after another.
  static constexpr double RefreshBackOffSeconds = 15;

  void BuildSelectors(Node& parent);
  void OnStart() override;
  void OnUpdate() override;

  // A step is 1 for the next and -1 for the previous.
  void OnClickMelody(int step);
  void OnClickDifficulty(int step);
  void OnClickDate(int step);
  void OnClickLastMonth();
  void OnClickClose();

  Task<> SetRankingAsync(Direction direction);
  Task<> UpdateRankingAsync();
  void SetUI();
  void ShowFailure();

  const KelmoMelodyAttribute& Melody() const { return *_melodyAttributes.at(_index); }
  MelodyDifficulty DifficultyAt(int step) const;
  RankingQuery Query() const { return {Melody().MelodyId, _difficulty, _month}; }
  bool IsStale() const;
  bool JoinsPrevMonth() const { return _prevMax != 0 && _date == 0; }

  Ref<RankingPanelHandler> _rankingPanelHandler;
  Ref<RankingHeader> _rankingHeader;
  Ref<DifficultyFade> _difficultyFade;
  Ref<Image> _nextDifficultyIcon;
  Ref<Image> _prevDifficultyIcon;
  Ref<Node> _lastMonth;

  Melodies _melodyAttributes;
  int _index = 0;
  MelodyDifficulty _difficulty = MelodyDifficulty::Easy;
  int _date = 0;     ///< The chosen month, counted from the current one: 0 or less.
  int _prevMax = 0;  ///< The oldest month, likewise.
  Month _month = PrevMaxDate;
  double _nextRefreshTime = 0;
  bool _isAnimation = true;  ///< A ranking is being fetched or slid in, and the buttons wait.
};

}  // namespace KELMO_APP::Scene::Ranking
