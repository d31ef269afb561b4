/*
 * Lets the player dial a time, waits for it and then rings with the voice of the equipped costume.
 * The panels share the time through the player record: SetTimerPanel saves it, and TimerPanel and
 * AlarmWindow read it back when they open. TimerPanel compares it with the clock on each update
 * and hands over to AlarmWindow, which loads and loops the voice until it is silenced.
 */
#include "hub/my_page/alarm.h"

#include <charconv>

#include "content/prize/kelmo_possessions_prize_loader.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/sound/sound_player.h"
#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Scene::MyPage::Timer {
namespace {

constexpr int HoursPerDay = 24;
constexpr int MinutesPerHour = 60;

std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

int ParseBelow(const std::string& text, int limit) {
  int value = 0;
  // Text without a leading number leaves the value at 0. With a limit of 24, "07" gives 7, "99"
  // gives 23 and "-5" gives 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return std::clamp(value, 0, limit - 1);
}

}  // namespace

AlarmTime AlarmTime::Stored() {
  const UserProperty& user = UserInformation::Property();
  return {ParseBelow(user._initHour, HoursPerDay), ParseBelow(user._initMinute, MinutesPerHour)};
}

AlarmTime AlarmTime::Now() {
  const DateTime now = AbsoluteTimer::GetCurrentTime();
  return {now.Hour(), now.Minute()};
}

void AlarmTime::Save() const {
  UserInformation::Property()._initHour = TwoDigits(hour);
  UserInformation::Property()._initMinute = TwoDigits(minute);
  SaveData::Instance().Save(false);
}

void TimeDisplay::Show(AlarmTime time) const {
  _hourText->SetText(TwoDigits(time.hour));
  _minuteText->SetText(TwoDigits(time.minute));
}

void AlarmPlayer::Play(const KelmoCostumeLoader& loader) {
  loader.AddVoice(AtomSourceName, "Alarm.acb");
  _source.SetLoop(true);
  _source.Play();
  // Checked after Play, as the status shows only then whether the voice could start.
  // LoadAlarmAsync catches the exception.
  if (_source.GetStatus() == CuePlayer::Status::Error) throw std::runtime_error("the alarm cannot be played");
}

void AlarmPlayer::Stop() {
  _source.Stop();
  Audio::Instance().RemoveCueSheet(AtomSourceName);
}

void AlarmWindow::Open() {
  _display.Show(AlarmTime::Stored());
  GetNode().SetActive(true);
  // Stops a closing animation that may still be running, since its end would hide the node that
  // has just been shown.
  _scaling.Kill();
  _scaling = ScaleTo(*_window, 1, AnimationTime);
  _loading = Start(LoadAlarmAsync());
}

void AlarmWindow::Silence() {
  // The loading goes first, or it could still start the voice after the player had been stopped.
  _loading.Stop();
  _alarmPlayer.Stop();
}

Task<> AlarmWindow::LoadAlarmAsync() {
  const std::string costumeId = UserInformation::MelodyPlaySettingProperty()._costumeId;
  // Without the costume, the window stays open but makes no sound.
  if (!KelmoPossessionsPrizeLoader::IsPossessionPrize(PrizeType::Costume, costumeId)) co_return;
  try {
    KelmoCostumeLoader loader(costumeId);
    co_await loader.BindRequestAsync();
    _alarmPlayer.Play(loader);
  } catch (const std::exception&) {
    DialogHandler::ShowOKDialog("タイマー設定に失敗しました。", Owned([this] { CloseDialog(); }));
  }
}

void AlarmWindow::OnClickStop() {
  Silence();
  CloseDialog();
}

void AlarmWindow::CloseDialog() {
  _scaling.Kill();
  // The node is hidden only at the end, so that the shrinking can be seen.
  _scaling = ScaleTo(*_window, 0, AnimationTime).OnComplete([this] { GetNode().SetActive(false); });
}

void TimerPanel::Open() {
  _time = AlarmTime::Stored();
  _display.Show(_time);
  PanelBase::Open();
}

void TimerPanel::OnUpdate() {
  // Matches the exact minute, so the current one rings at once, while 07:00 set at 07:01 waits for
  // the next day.
  if (AlarmTime::Now() != _time) return;
  // Closed first, because the time goes on matching for the rest of the minute and further updates
  // would open the alarm again.
  Close();
  _alarmWindow->Open();
}

void TimerPanel::OnClickReset() {
  SoundPlayer::PlayCancel();
  Close();
}

void SetTimerPanel::Open() {
  _time = AlarmTime::Stored();
  _display.Show(_time);
  PanelBase::Open();
}

void SetTimerPanel::Close() {
  PanelBase::Close();
  _timerPanel->Close();
}

void SetTimerPanel::Step(int hours, int minutes) {
  SoundPlayer::PlaySelect();
  // A full turn is added because the remainder of a negative number is negative: one step back
  // from 0 gives (0 - 1 + 24) % 24 = 23. Steps may go back by one turn at most.
  _time.hour = (_time.hour + hours + HoursPerDay) % HoursPerDay;
  _time.minute = (_time.minute + minutes + MinutesPerHour) % MinutesPerHour;
  _display.Show(_time);
}

void SetTimerPanel::OnClickDecision() {
  SoundPlayer::PlayOK();
  // Saved before the timer opens, as that panel takes its time from the record and not from here.
  _time.Save();
  _timerPanel->Open();
}

}  // namespace KELMO_APP::Scene::MyPage::Timer
