#pragma once

#include "framework/input/back_key.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Common::Dialog::Base {

enum class DialogCategory {
  SystemText = 0,
  Error = 1,
  WebView = 3,
  WebViewNotice = 4,
  LoginBonus = 12,
  Standard = 13,
  NoticeList = 14,
  StartUpAd = 15,
  NoticeDetail = 16,
  GetPrize = 17,
  ApplicationEnd = 18,
  None = 99999,
};

/// The base of what a caller hands to a dialog. The dialog copies what it keeps.
struct DialogParameterBase {
  virtual ~DialogParameterBase() = default;
};

struct ButtonElementParameter {
  std::string label;
  Action onClick;
};

/// The tap lock, which keeps a dialog's button from taking a tap meant for what was there before.
struct CommonElementSetting {
  /// Locks the button now and after each click.
  static void SetDialogButton(Button& button);
  /// Locks the button once.
  static void SetButtonEnabled(Button& button);
};

/// A fixed button of a dialog, and its label.
struct ButtonElement {
  void SetParameter(const ButtonElementParameter& parameter) const;
  void AddClickListener(Action action) const { _button->AddListener(std::move(action)); }

  Ref<Button> _button;
  Ref<Text> _label;
};

/// The base of every dialog: it pops open, takes the back key while it is up, and shrinks away.
class DialogBase : public Component {
 public:
  static constexpr float AnimationTime = 0.2f;

  virtual void Show(const DialogParameterBase& parameter) = 0;
  virtual void Open();
  /// From here on the dialog takes no touch, and closing again does nothing.
  virtual void Close();
  virtual bool IsBackKeyLock() const { return _isBackKeyLock; }
  void Exit() { Close(); }
  bool IsClosing() const { return _isClosing; }

  /// Each runs once, when the animation has ended.
  void AddOpenListener(Action action) { _onOpen.push_back(std::move(action)); }
  void AddCloseListener(Action action) { _onClose.push_back(std::move(action)); }

 protected:
  /// For a template: what the back key does between the two animations.
  void SetBackKeyAction(Action action);
  void SetButtonEvent(const ButtonElement& element);

 private:
  void OnOpenCompleted();
  void OnCloseCompleted();

  Ref<BackKeySubscriber> _backKeySubscriber;
  bool _isBackKeyLock = false;
  bool _isClosing = false;
  Tween _animation;
  std::vector<Action> _onOpen;
  std::vector<Action> _onClose;
};

/// A dialog that is filled from one kind of parameter before it opens.
template <class Parameter>
class DialogDisplayContractBase : public DialogBase {
 public:
  void Show(const DialogParameterBase& parameter) final { ShowDispatch(dynamic_cast<const Parameter&>(parameter)); }

 protected:
  virtual void ShowDispatch(const Parameter& parameter) {
    Initialize(parameter);
    Open();
  }
  virtual void Initialize(const Parameter& parameter) = 0;
};

inline constexpr int DefaultDialogFontSize = 38;

struct MutableButtonElementParameter {
  std::string label;
  SoundEffect soundEffect = SoundEffect::None;
  Action onClick;
  int fontSize = DefaultDialogFontSize;
  bool isAutoClose = true;
  /// Replaces the template's button size.
  std::optional<Vec2> size;
};

/// The parameters of a dialog whose buttons the caller chooses.
struct MutableButtonParameterBase : DialogParameterBase {
  /// Gives the back key to the last button.
  static constexpr int AutoBackKeyIndex = -1;

  explicit MutableButtonParameterBase(std::vector<MutableButtonElementParameter> buttons,
                                      int fontSize = DefaultDialogFontSize, int backKeyIndex = AutoBackKeyIndex);

  std::vector<MutableButtonElementParameter> parameters;
  int fontSize;
  int backKeyIndex;
};

/// Makes the buttons under `area`, and returns the one that the back key clicks, if any.
Ref<Button> BuildButtonRow(DialogBase& dialog, Node& area, const Template<Button>& baseButton,
                           const MutableButtonParameterBase& parameter);

/// A dialog with a row of the caller's buttons. Its template calls `SetButtonArea`.
template <class Parameter>
class MutableButtonDialogBase : public DialogDisplayContractBase<Parameter> {
 public:
  void OnBackKeyAction() {
    if (_backKeyButton) _backKeyButton->Click();
  }

 protected:
  void SetButtonArea(Node& area, Template<Button> baseButton) {
    _buttonArea = area;
    _baseButton = std::move(baseButton);
    this->SetBackKeyAction([this] { OnBackKeyAction(); });
  }
  void Initialize(const Parameter& parameter) override {
    _backKeyButton = BuildButtonRow(*this, *_buttonArea, _baseButton, parameter);
  }

 private:
  Ref<Node> _buttonArea;
  Template<Button> _baseButton;
  Ref<Button> _backKeyButton;
};

}  // namespace KELMO_APP::Common::Dialog::Base
