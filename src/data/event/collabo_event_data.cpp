/*
 * Turns the server's description of an event into one tree of stages per difficulty, lays the
 * player's progress over it and judges plays against a stage's targets. Each tree is sorted and
 * rid of bad links while it is built, and statuses are applied afterwards. Stages are handed out
 * as shared pointers, so a later status update also shows in lists that callers already hold.
 */
#include "data/event/collabo_event_data.h"

#include <algorithm>

namespace KELMO_APP::Environment {
namespace {

namespace wire = Network::API::Event::Collabo;
using Scene::MelodyPlayResult::ResultScoreParameter;

// Copies the event's advert and bonus points into the stage, so it can be used without the event.
// A difficulty outside the known range is clamped: -1 becomes 0. Open and IsPlayDialog keep their
// defaults until SetMelodyStatus runs.
CollaboEventData::Stage MakeStage(const std::string& eventId, int difficultyId, const GetEventDataEntry& event,
                                  const wire::Music& music) {
  CollaboEventMelodyData stage{
      .EventId = eventId,
      .StageId = music.stage_id,
      .EventDifficulty = difficultyId,
      .Id = music.id,
      .FileSize = music.file_size,
      .StageName = music.stage_name,
      .NextStages = music.next,
      .GetPoint = music.get_point,
      .SkipPoint = music.skip_point,
      .Difficulty = static_cast<MelodyDifficulty>(std::clamp(music.difficulty, 0, MelodyDifficultyCount - 1)),
      .AdPoint = event.ad_point,
      .BonusPoint = event.bonus_point,
  };
  for (const auto& target : music.clear_target) {
    // The number is not checked here; one outside the enum reaches the default case of IsMetBy and
    // counts as met.
    stage.Targets.push_back({static_cast<CollaboEventMelodyData::ClearTargetType>(target.type), target.count});
  }
  return std::make_shared<CollaboEventMelodyData>(std::move(stage));
}

// NotYet must stay first, because looking up an unvisited id in the map creates a zero value.
// Under marks the stages on the path being walked, and Done those whose links are settled.
enum class Visit { NotYet, Under, Done };

/// Drops the links from `stage` on that name no stage or lead back to one above, so that every walk of the tree ends.
void DropBadLinks(const CollaboEventData::DifficultyMusic& tree, CollaboEventMelodyData& stage,
                  std::map<int, Visit>& visits) {
  // Set before the links are examined, so that a stage's link to itself is dropped too.
  visits[stage.StageId] = Visit::Under;
  // With links 1 to 2, 2 to 3 and 3 to 1, stage 1 is still Under when 3 is examined, so the last
  // link goes. A link to a Done stage stays, which lets two branches meet again.
  std::erase_if(stage.NextStages, [&](int id) { return !tree.GetStage(id) || visits[id] == Visit::Under; });
  for (const int id : stage.NextStages) {
    // The ids left by the erasure name existing stages, so the pointer is not null.
    if (visits[id] == Visit::NotYet) DropBadLinks(tree, *tree.GetStage(id), visits);
  }
  visits[stage.StageId] = Visit::Done;
}

}  // namespace

bool CollaboEventMelodyData::ClearTarget::IsMetBy(const ResultScoreParameter& result) const {
  switch (Type) {
    case ClearTargetType::Norma:
      return result.IsClear;
    case ClearTargetType::Combo:
      return result.MaxCombo >= Count;
    case ClearTargetType::Score:
      return result.Score >= Count;
    case ClearTargetType::Percent:
      return result.HitPercent >= Count;
    case ClearTargetType::Perfect:
      return result.Perfect >= Count;
    case ClearTargetType::Good:
      // A Perfect counts as a Good as well: 300 Perfect and 20 Good meet a target of 320.
      return result.Perfect + result.Good >= Count;
    case ClearTargetType::Miss:
      // The one upper limit among the targets: a Count of 0 demands a play without a miss.
      return result.Miss <= Count;
    default:
      return true;
  }
}

bool CollaboEventMelodyData::IsClear(const ResultScoreParameter& result) const {
  // A stage without targets is cleared by whatever result it is given.
  return std::ranges::all_of(Targets, [&](const ClearTarget& target) { return target.IsMetBy(result); });
}

CollaboEventData::DifficultyMusic::DifficultyMusic(const std::string& eventId, int difficultyId,
                                                   const GetEventDataEntry& entry)
    : DifficultyId(difficultyId) {
  const auto source = std::ranges::find(entry.difficulty, difficultyId, &wire::DifficultyMusic::difficulty_id);
  // A difficulty that the entry lacks becomes an empty tree.
  if (source == entry.difficulty.end()) return;
  for (const auto& music : source->music) {
    // Keeps Musics ordered by stage id whatever order the server sends. A repeated id goes after
    // the earlier one, which is the one that GetStage finds.
    const auto place = std::ranges::upper_bound(Musics, music.stage_id, {}, &CollaboEventMelodyData::StageId);
    Musics.insert(place, MakeStage(eventId, difficultyId, entry, music));
  }

  std::map<int, Visit> visits;
  // Starts from each stage in turn, since a loop that the first stage does not lead to would
  // otherwise survive. Going over a finished stage again is harmless.
  for (const Stage& stage : Musics) DropBadLinks(*this, *stage, visits);
}

CollaboEventData::Stage CollaboEventData::DifficultyMusic::GetStage(int stageId) const {
  const auto found = std::ranges::find(Musics, stageId, &CollaboEventMelodyData::StageId);
  return found == Musics.end() ? nullptr : *found;
}

CollaboEventData::Stage CollaboEventData::DifficultyMusic::GetSameBranchMusic(int stageId) const {
  // The first stage in id order that links here counts as the parent. If its links are 2 and 3,
  // asking for 2 gives 3; a root or an only child gives null.
  const auto parent = std::ranges::find_if(
      Musics, [&](const Stage& stage) { return std::ranges::count(stage->NextStages, stageId) > 0; });
  if (parent == Musics.end()) return nullptr;
  for (const int id : (*parent)->NextStages) {
    if (id != stageId) return GetStage(id);
  }
  return nullptr;
}

void CollaboEventData::DifficultyMusic::SetMelodyStatus(std::span<const wire::MusicStatus> statuses) {
  for (const Stage& stage : Musics) {
    const auto status = std::ranges::find(statuses, stage->StageId, &wire::MusicStatus::stage_id);
    // Statuses replace the earlier ones rather than merge with them: a stage missing from the new
    // list closes even if it was open.
    stage->Open = status == statuses.end() ? 0 : status->open;
  }
  // This needs a second pass, because a sibling's Open may not be up to date until the first has
  // ended. Both must be exactly 1; another nonzero value brings no dialog.
  for (const Stage& stage : Musics) {
    const Stage sibling = GetSameBranchMusic(stage->StageId);
    stage->IsPlayDialog = stage->Open == 1 && sibling && sibling->Open == 1;
  }
}

CollaboEventData::CollaboEventData(const std::string& eventId, const GetEventDataEntry& entry, const Statuses& statuses)
    : EventDataBase{eventId, entry.datetime, entry.update_time},
      Layout(static_cast<LayoutType>(entry.layout)),
      AdPoint(entry.ad_point),
      SpecialAdPoint(entry.sp_ad_point),
      BonusAdPoint(entry.bonus_point),
      TutorialUrl(entry.tutorial_url),
      TutorialNumber(entry.tutorial_num) {
  // Takes the first difficulty_num entries: with 3 listed and a count of 2, the third is left out.
  // The lower bound of 0 matters because views::take must not be given a negative count.
  for (const auto& difficulty : entry.difficulty | std::views::take(std::max(entry.difficulty_num, 0))) {
    Musics.emplace_back(eventId, difficulty.difficulty_id, entry);
  }
  SetMelodyStatus(statuses);
}

void CollaboEventData::SetMelodyStatus(const Statuses& statuses) {
  for (DifficultyMusic& tree : Musics) {
    const auto status = std::ranges::find(statuses, tree.DifficultyId, &wire::DifficultyStatus::difficulty_id);
    // A difficulty without a status passes an empty span, which closes its stages.
    tree.SetMelodyStatus(status == statuses.end() ? std::span<const wire::MusicStatus>() : status->music_status);
  }
}

std::vector<int> CollaboEventData::GetDifficulties() const {
  std::vector<int> ids;
  std::ranges::transform(Musics, std::back_inserter(ids), &DifficultyMusic::DifficultyId);
  return ids;
}

std::vector<CollaboEventData::Stage> CollaboEventData::GetDifficultyMusic(int difficultyId) const {
  const auto tree = std::ranges::find(Musics, difficultyId, &DifficultyMusic::DifficultyId);
  return tree == Musics.end() ? std::vector<Stage>() : tree->Musics;
}

}  // namespace KELMO_APP::Environment
