/*
 * Opens the detail window for a stage, then either starts its play or clears it with points. SetUp
 * animates the opening and OpenFromStarted jumps to the open state; both first call Initialize,
 * which fills the window and makes it active. The coroutines take the stage by value, so they keep
 * working on the one that was tapped. A play ends in a scene change, a skip in a dialog whose OK
 * button returns to the stage map.
 */
#include "events/details/event_melody_details_panel.h"

#include "common/dialogs/event_dialogs.h"
#include "common/event/event_points.h"
#include "common/event/kelmo_event_common_constant.h"
#include "common/hand_over/melody_play_scene_transition_process_handler.h"
#include "content/song/melody_attribute_cache.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/event/event_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Details {
namespace {

using namespace KELMO_APP::Common::Dialog::Event;

constexpr char SkipTitle[] = "ポイントでクリア";
constexpr int SmallFont = DialogHandler::OneSizeSmallerFontSize;

/// Clearing one stage of a fork closes the other, so the player is asked first.
Task<bool> MayCloseSibling(Stage stage, const char* question) {
  // No question is asked when the stage doesn't call for one, and that counts as a yes.
  if (!stage->IsPlayDialog) co_return true;
  co_return co_await DialogHandler::AskYesNo(question, SmallFont);
}

}  // namespace

void DetailsContentsPanel::SetUp(const KelmoMelodyAttribute& melody, const std::string& date, bool isVertical) {
  SetMelody(melody, date);
  // Set before the animation starts, as SelectPanelAnimation picks the starting shape by it.
  _isVertical = isVertical;
  PlayOpenAnimation([this] {
    _melodyTitle->SetPosition(_playAnimation.TitleStartPosition);
    _daysLeftOwner->GetNode().SetPosition(_playAnimation.DaysLeftStartPosition);
    MoveParts(_playAnimation.TitleEndPosition, _playAnimation.DaysLeftEndPosition, AnimationTime);
  });
}

void DetailsContentsPanel::OpenFromStarted(const KelmoMelodyAttribute& melody, const std::string& date) {
  SetMelody(melody, date);
  Initialize();
  // The parts go straight to the places where the opening animation would have left them.
  _melodyTitle->SetPosition(_playAnimation.TitleEndPosition);
  _daysLeftOwner->GetNode().SetPosition(_playAnimation.DaysLeftEndPosition);
  SetPanelAnimation(_playAnimation.End, 1);
  SetAnimationState(false);
}

void DetailsContentsPanel::Close(Action onCompleted) {
  // A close during an animation is dropped, and onCompleted is then not called.
  if (IsAnimationRunning()) return;
  SoundPlayer::PlayCancel();
  PlayCloseAnimation(
      [this] { MoveParts(_playAnimation.TitleStartPosition, _playAnimation.DaysLeftStartPosition, AnimationTime); },
      std::move(onCompleted));
}

void DetailsContentsPanel::SetMelody(const KelmoMelodyAttribute& melody, const std::string& date) {
  _daysLeftOwner->SetDay(date);
  SetPanelColor(MelodyAttributeCache::Instance().CanPlay(melody.MelodyId, true));
}

void DetailsContentsPanel::MoveParts(Vec2 title, Vec2 daysLeft, float seconds) {
  MoveTo(*_melodyTitle, title, seconds);
  MoveTo(_daysLeftOwner->GetNode(), daysLeft, seconds);
}

void MelodyDifficultyPanel::SetDifficulty(const KelmoMelodyAttribute& melody, Stage stage) {
  _eventData = std::move(stage);
  const auto course = static_cast<std::size_t>(_eventData->Difficulty);
  // A course outside the melody's list gets no stars and a disabled button; with four entries,
  // courses 0 to 3 count.
  const bool hasCourse = course < melody.Stars.size();
  ShowCourse(_eventData->Difficulty, hasCourse ? melody.Stars[course] : 0);
  GetNode().Get<Button>()->SetInteractable(hasCourse);
  _crown->SetActive(IsStageCleared(*_eventData));

  // The former stage's blinking has to end first, or it would go on swapping stars and label on
  // this one.
  _blink.Stop();
  ShowBranch(false);
  if (course < melody.Branches.size() && melody.Branches[course]) {
    _blink = Interval(BlinkSeconds).Subscribe(*this, [this] { ShowBranch(!_branch->IsActive()); });
  }
}

void MelodyDifficultyPanel::ShowBranch(bool isShown) {
  _branch->SetActive(isShown);
  _difficultyStar->SetActive(!isShown);
}

void MelodyDifficultyPanel::OnClick() {
  // Further taps are ignored while Play is still asking or loading, so one play starts at a time.
  if (_starting.IsRunning()) return;
  SoundPlayer::PlayOK();
  _starting = Start(Play(_eventData));
}

Task<> MelodyDifficultyPanel::Play(Stage stage) {
  // Both questions come before the start sound and the loading, so a no leaves nothing to undo.
  if (!co_await MayCloseSibling(stage, KelmoEventCommonConstant::PlayOpenCheck)) co_return;
  if (!co_await Dialog::CollaboPointOverChecker::MayGain(stage->EventId, stage->GetPoint)) co_return;

  _soundPlayer->PlayGameStart(stage->Id, false);
  Common::MelodySelect::MelodyPlaySceneTransitionProcessHandler handler(stage->Id);
  const auto loaded = co_await handler.MelodyPlaySceneTransitionProcessAsync();
  // Without a record there is no scene change, and the start sound is taken back.
  if (!loaded.record) co_return _soundPlayer->CancelGameStart();

  FirebaseAnalyticsHandler::StartCollaboStageEvent(stage->EventDifficulty, stage->StageId, IsStageCleared(*stage));
  constexpr int noOptions = 0;
  RootManager::Instance().SceneTransitionForDefaultTime(
      SceneCategory::MelodyPlay, {loaded.loader, stage->Difficulty, loaded.record, noOptions, stage});
}

void EventMelodyDetailsPanel::SetUp(const std::shared_ptr<KelmoMelodyAttribute>& melody, Stage stage,
                                    const std::string& date, bool isVertical) {
  Initialize(*melody, std::move(stage));
  _contentsPanel->SetUp(*melody, date, isVertical);
}

void EventMelodyDetailsPanel::OpenFromStarted(const std::shared_ptr<KelmoMelodyAttribute>& melody, Stage stage,
                                              const std::string& date) {
  Initialize(*melody, std::move(stage));
  _contentsPanel->OpenFromStarted(*melody, date);
}

void EventMelodyDetailsPanel::Initialize(const KelmoMelodyAttribute& melody, Stage stage) {
  // ArrangeTargets and the button handlers read this member, so it is set before the rest.
  _data = std::move(stage);
  _soundPlayer->Play(melody);
  _difficultyPanel->SetDifficulty(melody, _data);

  for (std::size_t index = 0; index < _clearTargets.size(); ++index) {
    const ClearTarget& row = _clearTargets[index];
    // Rows past the last target are hidden and skipped; with two targets, rows 0 and 1 are filled.
    if (!row._rowObject->SetActive(index < _data->Targets.size()).IsActive()) continue;
    row._target->SetText(GetClearTargetLabel(_data->Targets[index].Type));
    row._score->SetText(GetClearTargetText(_data->Targets[index]));
  }
  ArrangeTargets();
  _getPoint->SetText(fmt::format("{}{}", _data->GetPoint, KelmoEventCommonConstant::PointName));
  _skipButton->GetNode().SetActive(IsStageSkip(*_data));
  _window->SetActive(true);
}

void EventMelodyDetailsPanel::OnClickCloseArea() {
  // The callback waits for the closing animation. If Close drops the call, the music and the
  // window stay.
  _contentsPanel->Close([this] {
    _soundPlayer->RemoveBGM();
    _window->SetActive(false);
  });
}

void EventMelodyDetailsPanel::OnClickSkip() {
  SoundPlayer::PlayOK();
  // Having exactly the price is enough. This is a first check on the local balance; the server's
  // answer decides the skip.
  if (PlayerStatusOf(_data->EventId).Point < _data->SkipPoint) {
    ShowSkipDialog("ポイントが足りません。", {{DialogHandler::LabelClose, SoundEffect::Cancel}}, DefaultDialogFontSize);
    return;
  }
  ShowSkipDialog(
      "ポイントを使ってこのステージをクリアしますか？\nポイントでクリアした場合、\nクリア時獲得ポイントはもらえません"
      "。",
      DialogHandler::CreateYesNoDialogElements(Owned([this] { Start(CheckStageSkip(_data)); })), SmallFont);
}

void EventMelodyDetailsPanel::ShowSkipDialog(std::string message, std::vector<MutableButtonElementParameter> buttons,
                                             int fontSize) const {
  const EventPointParameter parameter(
      SkipTitle, std::move(message),
      {{PointType::Use, _data->SkipPoint}, {PointType::Possession, PlayerStatusOf(_data->EventId).Point}},
      std::move(buttons), fontSize);
  NoticeDialogDriver::Instance().Show(parameter, EventPointDialog::Build);
}

Task<> EventMelodyDetailsPanel::CheckStageSkip(Stage stage) {
  // Lets the confirming dialog go before a second question or the request.
  co_await NoticeDialogDriver::Instance().DisplayWait();
  if (co_await MayCloseSibling(stage, KelmoEventCommonConstant::SkipOpenCheck)) co_await StageSkip(stage);
}

Task<> EventMelodyDetailsPanel::StageSkip(Stage stage) {
  const auto answer = co_await NetworkConnecter::Instance().Send(
      StageSkipRequest(stage->EventId, stage->StageId, stage->EventDifficulty));
  if (!answer || !answer->IsRequestSuccess()) {
    DialogHandler::ShowOKErrorDialog("ポイントを使用してステージのクリアを行えませんでした。");
    co_return;
  }

  const StageSkipEntry& entry = answer->Entry();
  // The balance is taken from the answer instead of being reduced here, so it matches the
  // server's.
  PlayerStatusOf(stage->EventId).Point = entry.point;
  // front() needs a non-empty list; with nothing opened, neither the target nor the analytics
  // event is recorded here, but the dialog below still appears.
  if (!entry.open.empty()) {
    StoreTargetStage(stage->EventId, entry.open.front());
    FirebaseAnalyticsHandler::PointClearCollaboStage(stage->EventDifficulty, stage->StageId, stage->SkipPoint);
  }

  // Copies are captured because the dialog calls this later, when the coroutine and the answer
  // that entry refers to may be gone. IsFirstAllClear is evaluated at that moment, not now.
  const auto reenter = [stage, open = entry.open] { ReturnToStageMap(stage->EventId, open, IsFirstAllClear(*stage)); };
  const EventPointParameter cleared(SkipTitle, "ステージをクリアしました！", {{PointType::Possession, entry.point}},
                                    {{DialogHandler::LabelOK, SoundEffect::OK, reenter}});
  NoticeDialogDriver::Instance().Show(cleared, EventPointDialog::Build);
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Details
