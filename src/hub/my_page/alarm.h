#pragma once

#include "content/prize/prize_loaders.h"
#include "engine/audio/audio.h"
#include "hub/my_page/panel_base.h"

namespace KELMO_APP::Scene::MyPage::Timer {

/// A time of day, to the minute.
struct AlarmTime {
  /// The one in the player record, brought into range.
  static AlarmTime Stored();
  static AlarmTime Now();
  void Save() const;
  bool operator==(const AlarmTime&) const = default;

  int hour = 0;
  int minute = 0;
};

/// Two digits each for the hour and the minute.
struct TimeDisplay {
  void Show(AlarmTime time) const;

  Ref<Text> _hourText;
  Ref<Text> _minuteText;
};

/// Loops a costume's alarm voice, at full volume whatever the player's settings.
class AlarmPlayer {
 public:
  static constexpr const char* AtomSourceName = "Alarm";

  /// Throws when the costume has no alarm that can be played.
  void Play(const KelmoCostumeLoader& loader);
  void Stop();

 private:
  CuePlayer _source{AtomSourceName, AtomSourceName};
};

/// Rings, over the whole hub, until the player stops it.
class AlarmWindow : public Component {
 public:
  static constexpr float AnimationTime = 0.2f;

  /// Covers the parent.
  static AlarmWindow& Build(Node& node);

  void Open();
  /// Ends the sound, and the loading of one that has not begun yet.
  void Silence();

 private:
  Task<> LoadAlarmAsync();
  void OnClickStop();
  void CloseDialog();

  Ref<Node> _window;
  TimeDisplay _display;
  AlarmPlayer _alarmPlayer;
  Handle _loading;
  Tween _scaling;
};

/// Watches the clock for as long as it is open, and gives way to the alarm at the stored time.
class TimerPanel : public PanelBase {
 public:
  static TimerPanel& Build(Node& node, AlarmWindow& alarm);

  void Open() override;

 private:
  void OnUpdate() override;
  void OnClickReset();

  TimeDisplay _display;
  Ref<AlarmWindow> _alarmWindow;
  AlarmTime _time;
};

/// Lets the player dial the alarm's time and start the timer.
class SetTimerPanel : public PanelBase {
 public:
  static SetTimerPanel& Build(Node& node, AlarmWindow& alarm);

  void Open() override;
  /// Also cancels a running timer.
  void Close() override;

 private:
  /// Each of the two wraps round by itself.
  void Step(int hours, int minutes);
  void OnClickDecision();

  TimeDisplay _display;
  Ref<TimerPanel> _timerPanel;
  AlarmTime _time;
};

}  // namespace KELMO_APP::Scene::MyPage::Timer
