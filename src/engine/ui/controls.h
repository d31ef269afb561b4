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

  bool IsInteractable() const;
  void SetInteractable(bool interactable);

  /// The look to wear: the present one at once, then each change.
  const Observable<State>& StateChanged() const;
};

class Button : public Selectable {
 public:
  const Observable<>& OnClick() const;
  /// Adds a listener for as long as the button lives. Listeners run in the order in which they were added.
  Button& AddListener(Action listener);
  void RemoveAllListeners();
  /// Runs the listeners as a tap would, whatever the button's state.
  void Click();
};

/// Flips when tapped. Toggles that share a `ToggleGroup` above them work as radio buttons.
class Toggle : public Selectable {
 public:
  bool IsOn() const;
  void SetOn(bool on);
  /// Changes the value, and so `Value`, without raising `OnValueChanged`.
  void SetOnWithoutNotify(bool on);
  /// For the look: the present value at once, then every change.
  const Observable<bool>& Value() const;
  const Observable<bool>& OnValueChanged() const;
};

class ToggleGroup : public Component {};

/// A horizontal slider. It stretches `fill` and moves `handle`, either of which may be empty, by their anchors.
class Slider : public Selectable, public DragHandler {
 public:
  Slider& SetParts(Ref<Node> fill, Ref<Node> handle);
  Slider& SetRange(float min, float max, bool wholeNumbers = false);
  float Value() const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  const Observable<float>& OnValueChanged() const;
};

/// A line of printable ASCII, typed after a tap.
class InputField : public Selectable {
 public:
  InputField& SetParts(Ref<Text> text, Ref<Node> placeholder);
  InputField& SetCharacterLimit(int limit);
  const std::string& GetText() const;
  void SetText(std::string text);
  const Observable<std::string>& OnValueChanged() const;
  const Observable<std::string>& OnEndEdit() const;
};

}  // namespace engine
