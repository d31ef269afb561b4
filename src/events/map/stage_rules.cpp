/*
 * Turns stage data and the player's stored event progress into the texts, figures and decisions
 * for targets and stages, and carries out the scene changes that follow. Progress is read from
 * `UserEventInformation` at the time of the call: through `StatusOf` for single stages, as a whole
 * list for `IsFirstAllClear`. The answers change as soon as that store does, so a caller that
 * needs the state from before a play must ask before it is refreshed.
 */
#include "events/map/stage_rules.h"

#include "common/event/kelmo_event_common_constant.h"
#include "data/event/user_event_information.h"
#include "data/save/side_files.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"

namespace KELMO_APP::Scene::KelmoEventCore {
namespace {

// The id may be that of a following stage, but event and difficulty come from `stage`, so both
// must belong to the same difficulty.
CollaboEventProperty::MusicStatus StatusOf(const CollaboEventMelodyData& stage, int stageId) {
  return UserEventInformation::CollaboEventProperty()
      .GetEventMusicStatus(stage.EventId, stage.EventDifficulty, stageId)
      .value_or(CollaboEventProperty::MusicStatus{});
}

}  // namespace

std::string GetClearTargetLabel(ClearTargetType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < KelmoEventCommonConstant::NormaTexts.size() ? KelmoEventCommonConstant::NormaTexts[index] : "";
}

std::string GetClearTargetText(const StageTarget& target) {
  constexpr std::array formats{"", "達成", "{}コンボ 以上", "{}点 以上", "{}% 以上", "{} 以上", "{} 以上", "{} 以下"};
  // The enum's number picks the entry, so the array must keep the enum's order. A negative number
  // becomes a huge index and also ends in the empty text.
  const auto index = static_cast<std::size_t>(target.Type);
  return index < formats.size() ? fmt::format(fmt::runtime(formats[index]), target.Count) : "";
}

int GetTargetScore(ClearTargetType type, const MelodyPlayResult::ResultScoreParameter& result) {
  switch (type) {
    case ClearTargetType::Dummy:
    case ClearTargetType::Score:
      return result.Score;
    case ClearTargetType::Combo:
      return result.MaxCombo;
    case ClearTargetType::Percent:
      return result.HitPercent;
    case ClearTargetType::Perfect:
      return result.Perfect;
    case ClearTargetType::Good:
      // Perfects count towards a good target: 50 perfect and 20 good give 70.
      return result.Perfect + result.Good;
    case ClearTargetType::Miss:
      return result.Miss;
    default:
      return 0;
  }
}

bool IsStageCleared(const CollaboEventMelodyData& stage) { return StatusOf(stage, stage.StageId).IsClear; }

bool IsStageSkip(const CollaboEventMelodyData& stage) {
  const auto isClosed = [&](int id) { return OpenStatus(StatusOf(stage, id).Open) == OpenStatus::Close; };
  // A cleared stage still qualifies while a stage after it is closed.
  return !IsStageCleared(stage) || std::ranges::any_of(stage.NextStages, isClosed);
}

bool IsFirstAllClear(const CollaboEventMelodyData& stage) {
  const auto statuses =
      UserEventInformation::CollaboEventProperty().GetEventMusicStatusList(stage.EventId, stage.EventDifficulty);
  return !statuses.empty() && std::ranges::all_of(statuses, [&](const CollaboEventProperty::MusicStatus& status) {
    // Holds for this stage while it is uncleared and for another once it is cleared. With 1 and 2
    // cleared, asking for 3 gives true; after 3 is cleared too, it gives false.
    return status.IsClear != (status.StageId == stage.StageId);
  });
}

void ReturnToStageMap(const std::string& eventId, const std::vector<int>& opened, bool isFirstAllClear) {
  // Opened stages take precedence: the all-clear flag is dropped when there are some.
  const SceneParameter news = opened.empty() ? SceneParameter(isFirstAllClear) : SceneParameter(opened);
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::BinaryTreeMelodySelect, {eventId, news});
}

void StoreTargetStage(const std::string& eventId, int stageId) {
  UserEventInformation::Property().SetEventTargetId(eventId, stageId);
  SaveEventData::Instance().Save();
}

void ShowEventPeriodDialog() {
  DialogHandler::ShowOKErrorDialog(KelmoEventCommonConstant::EventPeriod, [] {
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
  });
}

}  // namespace KELMO_APP::Scene::KelmoEventCore
