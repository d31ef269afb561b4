/*
 * Connects the options screen to the stored settings: Initialize shows the current values, the
 * controls write changes back, and leaving saves them. Most toggles and both volumes are written
 * at once, the performance level only on closing, and the sonic sync only after a confirmation
 * that also quits the app. Every change of scene goes through LeaveFor, which saves before the
 * transition starts.
 */
#include "hub/options/game_option_box.h"

#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/environment/application_configurator.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Scene::GameOptionV6 {
namespace {

// Returns a reference, so assignments through it change the stored settings directly.
MelodyPlaySettingProperty& Setting() { return UserInformation::MelodyPlaySettingProperty(); }

std::vector<std::string> VolumeLabels() {
  std::vector<std::string> labels;
  // Both limits are included. The stored volume is itself used as the page number in
  // InitializeSelects, so labels and pages have to agree.
  for (int volume = GameOptionConstant::LowerLimit; volume <= GameOptionConstant::UpperLimit; ++volume) {
    labels.push_back(std::to_string(volume));
  }
  return labels;
}

}  // namespace

SaveUpdateChecker::Snapshot SaveUpdateChecker::Take() {
  const UserProperty& user = UserInformation::Property();
  return {Setting()._level,      Setting()._bgmVolume, Setting()._seVolume,         Setting()._isSonicSync,
          user._isMenuTapEffect, user._isSaveFilter,   user._isMelodyPlayTapEffect, user._isNotification};
}

void GameOptionBox::Initialize(float scrollPosition) {
  InitializeButtons();
  InitializeSelects();
  InitializeToggles();
  // The format gives a sign and at least two digits: 5 becomes +05, -12 stays -12 and 0 becomes
  // +00.
  _timing->SetText(fmt::format("{:+03}", Setting().Timing()));
  _scroll->SetY(scrollPosition);
}

void GameOptionBox::InitializeButtons() {
  for (const auto& [type, button] : _parameterButtons) {
    // These three buttons stay after the end of the service, while the others are hidden then.
    // DeleteUser is hidden in either case. NameChange, for example, shows before the end and not
    // after it.
    const bool outlastsService =
        type == ButtonType::KelmoBan || type == ButtonType::TimingSetting || type == ButtonType::MoveTitle;
    button->GetNode().SetActive(type != ButtonType::DeleteUser && (outlastsService || !AbsoluteTimer::IsEnd()));
    button->AddListener([this, type] { PushButtonType(type); });
  }
}

void GameOptionBox::InitializeSelects() {
  SelectSlider& music = *_parameterSelects.at(SelectType::BgmVolume);
  SelectSlider& effects = *_parameterSelects.at(SelectType::SEVolume);
  _parameterSelects.at(SelectType::MelodyPerformance)
      ->Initialize(Setting()._level, {MelodyPerformanceLevel.begin(), MelodyPerformanceLevel.end()});
  // The start pages are set before the subscriptions below, so that filling in the stored volume
  // is not taken for a change by the player.
  music.Initialize(Setting()._bgmVolume, VolumeLabels());
  effects.Initialize(Setting()._seVolume, VolumeLabels());

  // Music volume is applied at once so that the player hears it while sliding. The effect volume
  // is only stored.
  music.PageObservable().Subscribe(*this, [](int volume) {
    Setting()._bgmVolume = volume;
    SoundPlayer::ChangeBGMVolume();
  });
  effects.PageObservable().Subscribe(*this, [](int volume) { Setting()._seVolume = volume; });
  for (const auto& [type, row] : _parameterSelects) {
    row->RowButton().AddListener(SoundPlayer::PlaySelect).AddListener([row] { row->SetActive(true); });
  }
}

void GameOptionBox::InitializeToggles() {
  for (const auto& [type, toggle] : _parameterToggles) {
    // The stored value is shown before the listener is attached, so setting up a toggle does not
    // run OnToggle.
    toggle.SetOn(StoredValue(type));
    toggle._leftToggle->OnValueChanged().Subscribe(*this, [this, type](bool isOn) { OnToggle(type, isOn); });
  }
}

void GameOptionBox::PushButtonType(ButtonType type) {
  SoundPlayer::PlayOK();
  // There is no default case, so a compiler can warn when a new button type is not handled.
  switch (type) {
    case ButtonType::Description:
      return LeaveFor(SceneCategory::GameDescriptionV6);
    case ButtonType::NameChange:
      return LeaveFor(SceneCategory::MakeUser);
    case ButtonType::MoveTitle:
      return LeaveFor(SceneCategory::Title);
    case ButtonType::TimingSetting:
      // This scene and the next receive the scroll position, the value that Initialize takes to
      // put the list back where it was.
      return LeaveFor(SceneCategory::TimingSetting, {_scroll->Position().y});
    case ButtonType::DataHandling:
      return LeaveFor(SceneCategory::DataHandling, {_scroll->Position().y});
    case ButtonType::KelmoBan:
      return _kelmoBanWindow->Open();
    case ButtonType::Takeover:
      return _takeOverIssue->OnClickTakeOverDataIssueButton();
    case ButtonType::FAQ:
      return _fAQWindow->Show();
    case ButtonType::DeleteUser:
      return;
  }
}

void GameOptionBox::OnToggle(ToggleType type, bool isOn) {
  // This stops echoes from SetOn. When the sonic sync dialog is cancelled, the toggle is set back
  // to the stored value, and without this check that would open the dialog again.
  if (isOn == StoredValue(type)) return;
  SoundPlayer::PlaySelect();
  // It returns before the assignment below, because this setting may change only once the player
  // has agreed.
  if (type == ToggleType::SonicSync) return SetSonicSync(isOn);
  StoredValue(type) = isOn;
  // The call follows the assignment so that it runs with the new choice in place.
  if (type == ToggleType::Notification) UserInformation::Property().FirebaseMessagingTopicSubscribe();
}

void GameOptionBox::SetSonicSync(bool isSonicSync) {
  const auto switchAndQuit = [this, isSonicSync] {
    Setting()._isSonicSync = isSonicSync;
    // Saving has to come before Quit, or the new setting could be lost with the app.
    Save();
    ApplicationConfigurator::Quit();
  };
  // Nothing has been written on cancel, so the stored value is still the old one and turns the
  // switch back.
  const auto switchBack = [this] { _parameterToggles.at(ToggleType::SonicSync).SetOn(Setting()._isSonicSync); };
  DialogHandler::ShowOKCancelDialog("発音方法を切り替えます。\n再起動が必要になりますのでアプリを終了します。",
                                    Owned(switchAndQuit), Owned(switchBack));
}

void GameOptionBox::OnClickClose() {
  SoundPlayer::PlayCancel();
  // The slider has no subscription for the level, so its page is read here. This must precede
  // LeaveFor, which compares and saves the settings.
  Setting()._level = _parameterSelects.at(SelectType::MelodyPerformance)->Page();
  LeaveFor(SceneCategory::MelodySelectV6);
}

/// The buttons change places from the first question, so that a double tap cannot answer both.
void GameOptionBox::ScoreResetFinalConfirmation() {
  const auto resetScores = [] {
    UserInformation::HiScoreProperty().AllScoreReset();
    SaveData::Instance().Save(false);
  };
  auto buttons = DialogHandler::CreateYesNoDialogElements(resetScores);
  // Only the places change; each button keeps its own action.
  std::ranges::reverse(buttons);
  const StandardDialogParameter question("<size=60>全楽曲のスコア</size>がリセットされます。\n本当によろしいですか？",
                                         std::move(buttons), DialogHandler::DefaultFontSize, 0);
  NoticeDialogDriver::Instance().Show(DialogCategory::Standard, question);
}

void GameOptionBox::LeaveFor(SceneCategory scene, SceneParameters parameters) {
  Save();
  RootManager::Instance().SceneTransitionForDefaultTime(scene, std::move(parameters));
}

void GameOptionBox::Save() const {
  // The filter is reset before the save so that the reset can be part of what is written. With no
  // change in the settings it is left alone.
  if (_saveUpdateChecker.IsUpdate()) UserInformation::Property().ResetSaveFilter();
  _saveUpdateChecker.SaveIfUpdated();
}

bool& GameOptionBox::StoredValue(ToggleType type) {
  UserProperty& user = UserInformation::Property();
  // The enumerator is the index, so this order must match ToggleType. A swapped pair would make
  // one toggle write the other's setting, and a type without an entry makes at() throw.
  const std::array values{&user._isMenuTapEffect, &user._isMelodyPlayTapEffect, &user._isSaveFilter,
                          &user._isNotification, &Setting()._isSonicSync};
  return *values.at(static_cast<std::size_t>(type));
}

}  // namespace KELMO_APP::Scene::GameOptionV6
