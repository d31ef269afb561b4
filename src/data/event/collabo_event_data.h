#pragma once

#include "data/song/melody_kinds.h"
#include "data/song/result_score_parameter.h"
#include "framework/namespaces.h"
#include "network/api/event/event_entries.h"

namespace KELMO_APP::Environment {

/// One stage of an event: a chart to play, and what the play must achieve.
struct CollaboEventMelodyData {
  enum class ClearTargetType { Dummy, Norma, Combo, Score, Percent, Perfect, Good, Miss };

  struct ClearTarget {
    /// A kind that is not known is always met.
    bool IsMetBy(const Scene::MelodyPlayResult::ResultScoreParameter& result) const;

    ClearTargetType Type = ClearTargetType::Dummy;
    int Count = 0;
  };

  /// Whether the play met every target.
  bool IsClear(const Scene::MelodyPlayResult::ResultScoreParameter& result) const;

  std::string EventId;
  int StageId = 0;
  int EventDifficulty = 0;
  std::string Id;  ///< The song.
  int FileSize = 0;
  std::string StageName;
  std::vector<int> NextStages;  ///< Each names a stage of the same difficulty, and none leads back here.
  std::vector<ClearTarget> Targets;
  int GetPoint = 0;
  int SkipPoint = 0;
  MelodyDifficulty Difficulty = MelodyDifficulty::Easy;
  int AdPoint = 0;
  int BonusPoint = 0;

  int Open = 0;               ///< Not 0 when the player may play it.
  bool IsPlayDialog = false;  ///< Its sibling is open too and would close, so the player is asked first.
};

struct EventDataBase {
  std::string Id;
  std::string DateTime;  ///< When the event ends.
  int UpdateTime = 0;    ///< The version of its picture archive.
};

/// A collaboration event: a tree of stages for each of its difficulties, with the player's way through them.
struct CollaboEventData : EventDataBase {
  using Stage = std::shared_ptr<CollaboEventMelodyData>;
  using Statuses = std::vector<Network::API::Event::Collabo::DifficultyStatus>;

  enum class LayoutType { Normal = 1, Simple = 2 };

  struct DifficultyMusic {
    DifficultyMusic(const std::string& eventId, int difficultyId, const GetEventDataEntry& entry);

    /// Null when there is none.
    Stage GetStage(int stageId) const;
    /// The other stage that follows this one's parent, or null.
    Stage GetSameBranchMusic(int stageId) const;
    /// A stage that has no status is closed.
    void SetMelodyStatus(std::span<const Network::API::Event::Collabo::MusicStatus> statuses);

    int DifficultyId = 0;
    std::vector<Stage> Musics;  ///< By stage id; the first is the root.
  };

  CollaboEventData(const std::string& eventId, const GetEventDataEntry& entry, const Statuses& statuses);

  void SetMelodyStatus(const Statuses& statuses);
  std::vector<int> GetDifficulties() const;
  /// Empty when the event has no such difficulty.
  std::vector<Stage> GetDifficultyMusic(int difficultyId) const;

  LayoutType Layout = LayoutType::Normal;
  std::vector<DifficultyMusic> Musics;
  int AdPoint = 0;
  int SpecialAdPoint = 0;
  int BonusAdPoint = 0;
  std::string TutorialUrl;
  int TutorialNumber = 0;
};

}  // namespace KELMO_APP::Environment
