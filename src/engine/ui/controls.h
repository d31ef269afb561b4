#pragma once

#include <string>

#include "engine/core/stream.h"
#include "engine/graphics/text.h"
#include "engine/ui/event_system.h"

namespace engine {

/// The base of the controls. It makes its node's rectangle a touch target. A disabled component takes no presses but
/// keeps its look; one that is not interactable also looks disabled.
class Selectable : public Component, public PressHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Live, interactable, and in no group that forbids interaction.
  bool TakesPresses() const;

  /// The look to wear: the present one at once, then each change.
  const Observable<State>& StateChanged() const { return _state; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void OnAttach() override;
  void OnDisable() override;

 private:
  void ShowPressed(bool pressed);

  bool _interactable = true;
  ReactiveProperty<State> _state{State::Normal};
};

class Button : public Selectable {
 public:
  const Observable<>& OnClick() const { return _clicked; }
  /// Adds a listener for as long as the button lives. Listeners run in the order in which they were added.
  Button& AddListener(Action listener);
  /// Runs the listeners as a tap would, whatever the button's state.
  void Click();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  Subject<> _clicked;
};

/// Flips when tapped. Toggles that share a `ToggleGroup` above them work as radio buttons.
class Toggle : public Selectable {
 public:
  bool IsOn() const { return _on.Value(); }
  void SetOn(bool on);
  /// For the look: the present value at once, then every change.
  const Observable<bool>& Value() const { return _on; }
  const Observable<bool>& OnValueChanged() const { return _changed; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  ReactiveProperty<bool> _on;
  Subject<bool> _changed;
};

class ToggleGroup : public Component {};

/// A horizontal slider. It stretches `fill` and moves `handle`, either of which may be empty, by their anchors.
class Slider : public Selectable, public DragHandler {
 public:
  Slider& SetParts(Ref<Node> fill, Ref<Node> handle);
  Slider& SetRange(float min, float max, bool wholeNumbers = false);
  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  const Observable<float>& OnValueChanged() const { return _changed; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  Ref<Node> _fill;
  Ref<Node> _handle;
  float _min = 0;
  float _max = 1;
  bool _wholeNumbers = false;
  float _value = 0;
  Subject<float> _changed;
};

/// A line of printable ASCII, typed after a tap.
class InputField : public Selectable {
 public:
  InputField& SetParts(Ref<Text> text, Ref<Node> placeholder);
  /// 0, as at first, is no limit.
  InputField& SetCharacterLimit(int limit);
  const std::string& GetText() const { return _value; }
  void SetText(std::string text);
  const Observable<std::string>& OnValueChanged() const { return _changed; }
  const Observable<std::string>& OnEndEdit() const { return _editEnded; }

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void EndEdit();
  void Show();

  Ref<Text> _text;
  Ref<Node> _placeholder;
  Ref<Image> _caret;
  std::string _value;
  int _characterLimit = 0;
  bool _focused = false;
  Subject<std::string> _changed;
  Subject<std::string> _editEnded;
};

}  // namespace engine
