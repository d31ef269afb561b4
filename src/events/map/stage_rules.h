#pragma once

#include "data/event/collabo_event_data.h"

namespace KELMO_APP::Scene::KelmoEventCore {

using Stage = CollaboEventData::Stage;
using StageTarget = CollaboEventMelodyData::ClearTarget;
using ClearTargetType = CollaboEventMelodyData::ClearTargetType;

/// What a target measures. Empty for a kind that is not known.
std::string GetClearTargetLabel(ClearTargetType type);
/// What a target asks for, such as "100コンボ 以上".
std::string GetClearTargetText(const StageTarget& target);
/// The figure of a play that a target of this kind is held against.
int GetTargetScore(ClearTargetType type, const MelodyPlayResult::ResultScoreParameter& result);

/// These go by the player's progress as the server told it on entering the map. A stage that it left out is closed and
/// not cleared.
bool IsStageCleared(const CollaboEventMelodyData& stage);
/// Whether clearing the stage by points would achieve anything.
bool IsStageSkip(const CollaboEventMelodyData& stage);
/// Whether it is the last stage of its difficulty that is not cleared.
bool IsFirstAllClear(const CollaboEventMelodyData& stage);

/// Goes to the map after a stage, to be told of the stages that opened, or else whether all are now cleared.
void ReturnToStageMap(const std::string& eventId, const std::vector<int>& opened, bool isFirstAllClear);
/// Remembers the stage that the map centres on, and saves.
void StoreTargetStage(const std::string& eventId, int stageId);
/// Says that the event has ended, and leads to song selection.
void ShowEventPeriodDialog();

}  // namespace KELMO_APP::Scene::KelmoEventCore
