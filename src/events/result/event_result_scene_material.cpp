/*
 * Settles a stage's play and then presents it. `Materialize` records the high score, reports the
 * play to the server and prepares the parts; `Perform` then runs the count, the clear or failure
 * show and the dialogs before it frees the close button. `_isClear` and the optional
 * `_eventResult` steer both halves, the latter staying empty if the player gives up on the report.
 * The stored stage statuses are left as they were before the play, because leaving the scene still
 * compares against them.
 */
#include "events/result/event_result_scene_material.h"

#include "common/event/event_points.h"
#include "data/save/save_data.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/event/event_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::EventResult {

using namespace AdPoint;

Task<> EventResultSceneMaterial::Materialize() {
  if (AdPointUtility::IsNoSelectOver()) AdPointUtility::NoSelectLimitCancel();
  _result = _parameters.at(0).As<MelodyPlayResult::ResultScoreParameter>().value();
  _eventData = _parameters.at(1).As<Stage>().value();

  const bool isHiScore = UserInformation::HiScoreProperty().SetHiScore(_result).isHiScore;
  _isClear = _eventData->IsClear(_result);
  SaveData::Instance().Save(false);

  // A score of zero is not sent. The request is not awaited, so the scene does not wait for its
  // answer, unlike the event report below.
  if (_result.Score > 0) {
    NetworkConnecter::Instance().RequestOrder(
        SendScoreRequest(_result.Name, _result.Score, static_cast<MelodyDifficulty>(_result.Course)));
  }
  // Has to finish before `Initialize`, which hands `_eventResult` to the advert step.
  co_await SendEventResult();
  if (_isClear && _eventResult) {
    FirebaseAnalyticsHandler::GetCollaboPoint(FirebaseAnalyticsDefine::CollaboEventType::GetCollaboMusicPoint,
                                              _eventResult->get_point, _eventResult->point);
    FirebaseAnalyticsHandler::ClearCollaboStage(_eventData->EventDifficulty, _eventData->StageId);
  }
  co_await Initialize(isHiScore);
}

Task<> EventResultSceneMaterial::Cleanup() {
  _loader.reset();
  co_return;
}

Task<> EventResultSceneMaterial::SendEventResult() {
  const CollaboEventMelodyData& stage = *_eventData;
  // Two ways out: a successful answer returns from inside, and a yes in the dialog sets `givesUp`.
  // Any other reply to the dialog sends the report again.
  for (bool givesUp = false; !givesUp;) {
    const auto answer = co_await NetworkConnecter::Instance().Send(
        EventResultRequest(stage.EventId, stage.StageId, stage.EventDifficulty, _isClear, IsStageCleared(stage)));
    if (answer && answer->IsRequestSuccess()) {
      _eventResult = answer->Entry();
      // Only the points: the stages must still read as before this play when the scene is left.
      PlayerStatusOf(stage.EventId).Point = _eventResult->point;
      co_return;
    }
    Object question;
    co_await DialogHandler::ShowYesNoErrorDialog("ポイントを取得できませんが、\nよろしいでしょうか？",
                                                 question.Owned([&] { givesUp = true; }))
        .DisplayWait();
  }
}

Task<> EventResultSceneMaterial::Initialize(bool isHiScore) {
  _loader.emplace(_result.Name);
  // The archive must be bound before the title can be loaded from it.
  co_await _loader->BindRequestAsync();
  Dress((co_await _loader->LoadMelodyAttributeAsync()).Title);

  int& failures = SaveCollaboAdRecord::Property()._missAdRequiredCount;
  // Counts failures in a row and goes by the song's own clear, not by the stage's targets: two
  // failures become three with another, and a clear sets zero. The reference writes straight into
  // the record that is saved next.
  failures = _result.IsClear ? 0 : failures + 1;
  SaveCollaboAdRecord::Instance().Save();

  _resultAd.Initialize(_eventData, _result, _eventResult);
  _window->Initialize(isHiScore, *_eventData, _result);
  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  _character->Initialize(setting._costumeId, setting._is3d);
}

Task<> EventResultSceneMaterial::Perform() {
  co_await WaitFrames(WaitFrame);
  _window->StartShowScore();
  co_await _window->ShowObservable().First();
  co_await FinishScoreCount();
  if (_isClear && _eventResult) {
    co_await EventAdvert::ShowGetPointDialog("ノルマクリア達成！", _eventResult->get_point, _eventResult->point);
  }
  co_await _resultAd.ShowAdDialog();
  // Until here the button stays off, so the player cannot leave during the count or the dialogs.
  _isButtonActive.SetValue(true);
}

Task<> EventResultSceneMaterial::FinishScoreCount() {
  _background->ShowNormaImage();
  // Shared with the callback, so the flag stays valid however long the callback is kept. It starts
  // as false.
  const auto isOver = std::make_shared<bool>();
  const auto finish = [isOver] { *isOver = true; };
  // Goes by the stage's targets, so a full combo that misses one still gets the failure show.
  if (!_isClear) {
    _soundPlayer->PlayFail();
    _character->PlayFailure(finish);
  } else if (!_result.IsFullCombo) {
    _soundPlayer->PlayClear();
    _character->PlayClear(finish);
  } else {
    _character->PlayFullCombo();
    // The sound's length comes in milliseconds. The full combo display waits for it to end, and
    // its own end then finishes the step.
    co_await WaitSeconds(_soundPlayer->PlayClear() / 1000.0);
    _window->ShowFullCombo(finish);
  }
  co_await WaitUntil([isOver] { return *isOver; });
}

Task<> EventResultSceneMaterial::MoveMelodySelectScene() {
  _isButtonActive.SetValue(false);
  if (co_await DialogHandler::AskYesNo("ステージ選択画面に移動します。\nよろしいでしょうか？")) {
    // The button stays off on this path, so a second tap cannot start another move.
    MoveNextScene();
  } else {
    _isButtonActive.SetValue(true);
  }
}

void EventResultSceneMaterial::MoveNextScene() const {
  const std::vector<int> opened = _eventResult ? _eventResult->open : std::vector<int>();
  // The first opened stage becomes the one the map centres on, so it is stored before the map is
  // entered.
  if (!opened.empty()) StoreTargetStage(_eventData->EventId, opened.front());
  // Works because `SendEventResult` updated the points alone: this stage must still read as
  // uncleared to count as the last one.
  ReturnToStageMap(_eventData->EventId, opened, _isClear && IsFirstAllClear(*_eventData));
}

}  // namespace KELMO_APP::Scene::EventResult
