/*
 * Fills the shared dialogs from their parameters, and opens and closes the panels that lie in a
 * scene. The dialogs write their labels and add button listeners in `Initialize`, through
 * references that must be set by then. The panels animate themselves, refuse input until they are
 * fully open, and empty their stored callback before they call it, so that one opening is answered
 * at most once.
 */
#include "common/dialogs/event_dialogs.h"
#include "common/dialogs/get_prize_dialog.h"
#include "common/dialogs/scene_panels.h"
#include "common/dialogs/take_over_note_dialog.h"
#include "common/prize/prize_kind.h"
#include "framework/scene/root_manager.h"

namespace KELMO_APP::Common::Dialog::GetPrize {

std::string GetPrizeParameter::GetPrizeElementParameter::Name() const {
  return fmt::format("{} {}", Scene::Common::PrizeKind::Title(PrizeType(type)), title);
}

GetPrizeParameter::GetPrizeParameter(const std::vector<PrizeData>& prizes, OnClose onClose)
    : onClose(std::move(onClose)) {
  for (const PrizeData& prize : prizes) getPrizeElements.push_back({prize.ptype, prize.prize_title});
}

void GetPrizeDialog::Initialize(const GetPrizeParameter& parameter) {
  std::vector<std::string> names;
  for (const auto& element : parameter.getPrizeElements) names.push_back(element.Name());
  SetMelodyTitlesContent(Scene::Common::Dialog::MelodyList::MelodyListParameterBase(std::move(names)));

  // Both buttons end here and differ only in the flag. `onClose` is copied because a click comes
  // long after `Initialize` has returned. The scene change is requested first, then the caller is
  // told, then the dialog closes.
  const auto finish = [this, onClose = parameter.onClose](bool toHub) {
    if (toHub) RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MyPage);
    if (onClose) onClose(toHub);
    Close();
  };
  CommonElementSetting::SetDialogButton(
      _closeButton->AddListener(SoundPlayer::PlayCancel).AddListener([finish] { finish(false); }));
  CommonElementSetting::SetDialogButton(
      _getPrizeButton->AddListener(SoundPlayer::PlayOK).AddListener([finish] { finish(true); }));
}

}  // namespace KELMO_APP::Common::Dialog::GetPrize

namespace KELMO_APP::Common::Dialog::Event {

void PointText::Show(PointType type, int point) const {
  // The enum's order has to match `PointTitles`: `Use` is 1 and picks the second title. A value
  // outside the table makes `at` throw.
  _title->SetMessage(PointTitles.at(static_cast<std::size_t>(type)));
  _point->SetMessage(fmt::format("{}ポイント", point));
  _parent->SetActive(true);
}

void EventHeading::Show(const EventParameterBase& parameter) const {
  _title->SetMessage(parameter.title);
  _message->SetMessage(parameter.message, parameter.fontSize);
  Node& message = _message->GetNode().SetActive(!parameter.message.empty());
  // Measured after the text is set, because the preferred height depends on it.
  message.SetHeight(message.GetInChildren<Text>()->PreferredSize().y + 1);
}

void EventPointDialog::Initialize(const EventPointParameter& parameter) {
  _heading.Show(parameter);
  // The dialog has three rows. Further points are dropped, and rows without a point are not
  // touched.
  for (std::size_t i = 0; i < std::min(_points.size(), parameter.points.size()); ++i) {
    _points[i].Show(parameter.points[i].type, parameter.points[i].point);
  }
  MutableButtonDialogBase::Initialize(parameter);
  // Comes last, as the heading, the rows and the buttons must be in place before the frame can be
  // sized around them.
  FitAround(GetNode(), *_column);
}

void EventShowAdDialog::Initialize(const EventShowAdParameter& parameter) {
  _heading.Show(parameter);
  _point.Show(PointType::Get, parameter.adPoint);
  _showCount->SetText(fmt::format("{}/{}", parameter.showCount, parameter.limit));
  // 3 adverts of 5 fill the bar to 0.6. A limit of 0 shows a full bar instead of dividing by zero.
  // The parameter has already capped the count at the limit, so a positive limit gives no more
  // than 1.
  _countSlider->SetValue(parameter.limit > 0 ? static_cast<float>(parameter.showCount) / parameter.limit : 1);
  _getPointText->SetText(std::to_string(parameter.bonusPoint));
  // Live only once the count has reached the limit: at 5/5, but not at 4/5.
  _getPointButton->SetInteractable(parameter.showCount >= parameter.limit);
  _getPointButton->AddListener([this, collect = parameter.callback] {
    SoundPlayer::PlayOK();
    if (collect) collect();
    Close();
  });
  MutableButtonDialogBase::Initialize(parameter);
  FitAround(GetNode(), *_column);
}

}  // namespace KELMO_APP::Common::Dialog::Event

namespace KELMO_APP::Scene::Common::Dialog {

void MelodyList::MelodyTitlesPanel::SetContent(const std::vector<std::string>& titles) {
  // Adds to what the window holds and clears nothing, so a second call would append its titles to
  // the first ones.
  for (const std::string& title : titles) Instantiate(_content, *_window, "Title").SetText(title);
}

void TakeOver::TakeOverNoteDialog::Initialize(const TakeOverNodeParameter& parameter) {
  _message->SetText(
      "異なるOS間で引き継ぎを行う場合、引き継ぎ元の以下内容は引き継がれません。\n"
      "・ランキング情報\n・スタンプカードの進行状況及び獲得スタンプ・楽曲");
  _button->AddListener([this] { Close(); }).AddListener(SoundPlayer::PlayOK);
  CommonElementSetting::SetDialogButton(*_button);
  if (parameter.onClick) _button->AddListener(parameter.onClick);
}

void HorizontalAnimationDialog::Show(Action onClosed) {
  _onClosed = std::move(onClosed);
  // `OnClickCloseArea` checks this flag, so a tap has no effect until the fade has ended.
  _canvasGroup->SetInteractable(false).SetAlpha(0);
  FadeTo(*_canvasGroup, 1, _animationTime).OnComplete([this] { _canvasGroup->SetInteractable(true); });
  // Only the width starts at 0; the height is full from the start.
  ScaleTo(_transform->SetScale({0, 1}), 1, _animationTime);
  GetNode().SetActive(true);
}

void HorizontalAnimationDialog::Close() {
  FadeTo(_canvasGroup->SetInteractable(false), 0, _animationTime);
  ScaleTo(*_transform, {0, 1}, _animationTime).OnComplete([this] {
    GetNode().SetActive(false);
    // The callback is taken out of the field before it runs, so it can call `Show` with a new one
    // without losing it.
    if (const Action onClosed = std::exchange(_onClosed, {})) onClosed();
  });
}

void HorizontalAnimationDialog::OnClickCloseArea() {
  // Also false while the panel closes, so a second tap cannot start the closing again.
  if (!_canvasGroup->IsInteractable()) return;
  SoundPlayer::PlayOK();
  Close();
}

namespace Prize {

void SizeSelectDialog::Open(std::function<void(int)> callback) {
  // Paired with the `Unregister` in `Close`; every way out has to go through there, or the panel
  // would keep its hold on the back key.
  BackKeyObserver::Instance().Register(*_backKeySubscriber);
  _callback = std::move(callback);
  // The close button and the contents of the canvas group stay hidden while the panel grows, and
  // appear together when it has its full size.
  _close->GetNode().SetActive(false);
  _canvasGroup->SetBlocksRaycasts(false).SetAlpha(0);
  GetNode().SetActive(true);
  ScaleTo(*_rectTransform, 1, DialogBase::AnimationTime).OnComplete([this] {
    _canvasGroup->SetBlocksRaycasts(true).SetAlpha(1);
    _close->GetNode().SetActive(true);
  });
}

void SizeSelectDialog::Close() {
  // Dropped without a call: closing directly gives no answer. `Answer` takes the callback out
  // before it comes here.
  _callback = {};
  _canvasGroup->SetBlocksRaycasts(false);
  ScaleTo(*_rectTransform, 0, DialogBase::AnimationTime).OnComplete([this] { GetNode().SetActive(false); });
  BackKeyObserver::Instance().Unregister(*_backKeySubscriber);
}

void SizeSelectDialog::Answer(int index) {
  SoundPlayer::PlaySoundEffect(index < 0 ? SoundEffect::Cancel : SoundEffect::OK);
  if (const auto callback = std::exchange(_callback, {})) callback(index);
  Close();
}

}  // namespace Prize
}  // namespace KELMO_APP::Scene::Common::Dialog
