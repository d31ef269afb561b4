#pragma once

#include "framework/widgets/widgets.h"
#include "play/pause/pauser.h"
#include "play/scene/melody_play_fade.h"

namespace KELMO_APP::Scene::MelodyPlay::Pause {

/// A small window over the pause menu that edits one setting. It does not close itself.
class PauseSetting : public Component {
 public:
  void Close() { GetNode().SetActive(false); }
  bool IsOpen() const { return GetNode().IsActive(); }
  /// True when the setting was confirmed and saved, false when cancelled.
  const Observable<bool>& CloseObservable() const { return _closeSubject; }

 protected:
  /// Part of the template: the two buttons, under a line that says what confirming does.
  void BuildButtons();
  virtual void Store() const = 0;

 private:
  void OnClickOK();
  void OnClickCancel();

  Subject<bool> _closeSubject;
};

class TimingSetting : public PauseSetting {
 public:
  static TimingSetting& Build(Node& parent);
  void Open(int timing);

 private:
  void Step(int steps);
  void Store() const override;

  ReactiveProperty<int> _timing;
};

class PerformanceSetting : public PauseSetting {
 public:
  static PerformanceSetting& Build(Node& parent);
  void Open(int level);

 private:
  void Choose(int level);
  void Store() const override;

  std::vector<Ref<Toggle>> _levelButtons;
  int _level = 0;
};

/// The pause button and its menu. The UI takes no input while a song runs, so it tests its own button's touches.
class MelodyPlayPause : public Component {
 public:
  /// Seconds for which a button rests after it has acted, and between the acts of a held back key.
  static constexpr double LimitTime = 1;

  /// The button goes on the play's `canvas`, the menu on a canvas of its own below `scene`.
  static MelodyPlayPause& Build(Node& scene, Node& canvas, MelodyPlayFade& fade);

  void SetTitle(const std::string& title, int timing, int level);
  void SetEnable(bool isEnable) { _isEnable = isEnable; }
  void ShowPauseWindow();
  void ClosePauseWindow(bool isCount);

  /// Emits true on pausing and false on resuming.
  const Observable<bool>& IsPauseObservable() const { return _isPauseSubject; }
  // These two come once the screen has faded out.
  const Observable<>& RestartButtonObservable() const { return _restartButtonSubject; }
  const Observable<>& EndButtonObservable() const { return _endButtonSubject; }

 private:
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
  bool IsClickPauseButton() const;
  void OnBackKey();
  void OnClick(const Button& button, Action action);
  void CloseSetting(PauseSetting& setting);
  void SetWindowActive(bool active);
  void FadeClose(const Subject<>& subject);
  Task<> CountDown();
  void Resume();

  Ref<Node> _pausePanel;
  Ref<CanvasGroup> _buttons;
  Ref<Node> _window;
  Ref<Node> _pause;
  Ref<Text> _title;
  Ref<Button> _playButton;
  Ref<Button> _restartButton;
  Ref<Button> _endButton;
  Ref<Button> _timingButton;
  Ref<Text> _timingText;
  Ref<TimingSetting> _timingSetting;
  Ref<Button> _performanceButton;
  Ref<Image> _performanceIcon;
  Ref<PerformanceSetting> _performanceSetting;
  Ref<MelodyPlayFade> _fade;
  std::vector<Ref<CanvasGroup>> _counts;
  std::vector<Sprite> _performanceIconImages;
  int _timing = 0;
  int _level = 0;
  bool _isEnable = true;
  Subject<bool> _isPauseSubject;
  Subject<> _restartButtonSubject;
  Subject<> _endButtonSubject;
};

}  // namespace KELMO_APP::Scene::MelodyPlay::Pause
