/*
 * Turns the pointer events of the event system into button clicks, toggle flips, slider values and
 * edited text. The controls share one press state, which follows the pointer and feeds their look,
 * and they ask TakesPresses before acting on a pointer. Setters store the new value first and
 * notify listeners last, so a listener that reads the control sees the new state. The input field
 * also polls the typed text on every update while it has the focus.
 */
#include "engine/ui/controls.h"

#include "engine/graphics/placement.h"
#include "engine/input/input.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable) ShowPressed(false);
}

bool Selectable::TakesPresses() const { return IsLive() && _interactable && Placement::Of(GetNode()).interactable; }

void Selectable::OnPointerDown(const PointerEvent&) { ShowPressed(TakesPresses()); }
void Selectable::OnPointerUp(const PointerEvent&) { ShowPressed(false); }
void Selectable::OnPointerExit(const PointerEvent&) { ShowPressed(false); }
void Selectable::OnAttach() { MakeTouchTarget(GetNode()); }
void Selectable::OnDisable() { ShowPressed(false); }

void Selectable::ShowPressed(bool pressed) {
  // Disabled wins over pressed, so a control that is not interactable keeps that look through any
  // pointer event.
  _state.SetValue(!_interactable ? State::Disabled : pressed ? State::Pressed : State::Normal);
}

Button& Button::AddListener(Action listener) {
  if (listener) _clicked.Subscribe(*this, std::move(listener));
  return *this;
}

void Button::Click() { _clicked.OnNext(); }

void Button::OnPointerClick(const PointerEvent&) {
  if (TakesPresses()) Click();
}

void Toggle::SetOn(bool on) {
  if (on == IsOn()) return;
  _on.SetValue(on);
  if (const ToggleGroup* group = GetNode().GetInParents<ToggleGroup>(); group && on) {
    for (Toggle* other : group->GetNode().GetAllInChildren<Toggle>(true)) {
      // A toggle below a nested group answers to that nearer group and is left alone. The others
      // report false before this one reports true.
      if (other != this && other->GetNode().GetInParents<ToggleGroup>() == group) other->SetOn(false);
    }
  }
  _changed.OnNext(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // Within a group a tap asks for "on" even when the toggle is on already, which SetOn ignores, so
  // a tap cannot leave the group without a choice.
  if (TakesPresses()) SetOn(!IsOn() || GetNode().GetInParents<ToggleGroup>());
}

Slider& Slider::SetParts(Ref<Node> fill, Ref<Node> handle) {
  _fill = std::move(fill);
  _handle = std::move(handle);
  SetValueWithoutNotify(_value);
  return *this;
}

Slider& Slider::SetRange(float min, float max, bool wholeNumbers) {
  _min = min;
  // std::clamp needs min <= max, so a reversed range shrinks to the single value min.
  _max = std::max(min, max);
  _wholeNumbers = wholeNumbers;
  // A value outside the new range moves to its edge without an event: 8 becomes 5 in a range from
  // 0 to 5.
  SetValueWithoutNotify(_value);
  return *this;
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) _changed.OnNext(float(_value));
}

void Slider::SetValueWithoutNotify(float value) {
  _value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
  // In a whole-number range from 0 to 10, 3.6 rounds to 4 and gives a share of 0.4. An empty range
  // gives 0 instead of dividing by zero.
  const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
  if (_fill) _fill->SetAnchors({0, _fill->AnchorMin().y}, {share, _fill->AnchorMax().y});
  if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // A press moves the slider at once, without waiting for the finger to pass the drag threshold.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!TakesPresses()) return;
  const Node& track = _handle ? *_handle->Parent() : _fill ? *_fill->Parent() : GetNode();
  const Rect rect = track.LocalRect();
  // With the track's left edge at -50 and a width of 200, a touch at local x 0 is a quarter of the
  // way along. Touches beyond the ends are clamped by SetValue.
  if (rect.width > 0) SetValue(Lerp(_min, _max, (ScreenToLocal(track, event.position).x - rect.x) / rect.width));
}

InputField& InputField::SetParts(Ref<Text> text, Ref<Node> placeholder) {
  _text = std::move(text);
  _placeholder = std::move(placeholder);
  if (_caret) _caret->GetNode().Destroy();
  _caret = _text ? &_text->GetNode().AddChild("Caret").Add<Image>() : nullptr;
  Show();
  return *this;
}

InputField& InputField::SetCharacterLimit(int limit) {
  _characterLimit = limit;
  SetText(_value);
  return *this;
}

void InputField::SetText(std::string text) {
  // One byte is one character after this, so the limit here and the backspace in OnUpdate cut
  // whole characters.
  std::erase_if(text, [](unsigned char c) { return c < ' ' || c > '~'; });
  if (_characterLimit > 0 && std::ssize(text) > _characterLimit) text.resize(_characterLimit);
  if (text == _value) return;
  _value = text;
  Show();
  _changed.OnNext(text);
}

void InputField::OnPointerClick(const PointerEvent&) { _focused = TakesPresses(); }

void InputField::OnUpdate() {
  if (!_focused) return;
  std::string text = _value + Input::Typed();
  if (Input::WasPressed(Key::Backspace) && !text.empty()) text.pop_back();
  SetText(std::move(text));
  // SetText returns early when nothing changed, and the caret must blink all the same.
  Show();

  const EventSystem* events = EventSystem::Current();
  // The event system selects a node on press and clears the selection on a press that hits no
  // handler, so a tap anywhere else ends the edit.
  const bool pressedElsewhere = !events || events->Selected() != &GetNode();
  if (pressedElsewhere || Input::WasPressed(Key::Enter) || !TakesPresses()) EndEdit();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Clearing the focus directly means that disabling the field sends no OnEndEdit.
  _focused = false;
  if (_caret) _caret->SetEnabled(false);
}

void InputField::EndEdit() {
  if (!std::exchange(_focused, false)) return;
  Show();
  // A copy, since a listener may set the text while it runs.
  _editEnded.OnNext(std::string(_value));
}

void InputField::Show() {
  if (_placeholder) _placeholder->SetActive(_value.empty() && !_focused);
  if (!_text || !_caret) return;
  _text->SetText(_value);
  _caret->SetEnabled(_focused && std::fmod(Time::Now(), 1) < 0.6);
  if (!_focused) return;

  const TextStyle style = _text->Style();
  const float room = _text->GetNode().Size().x;
  const float width = std::min(_text->PreferredSize().x, room);
  _caret->SetColor(_text->GetColor());
  // The caret stands 2 past the end of the text: with room 200, width 80 and centred text, 120 *
  // 0.5 + 80 + 2 = 142.
  _caret->GetNode().Place({0, style.align.y}, {(room - width) * style.align.x + width + 2, 0}, {3, style.size});
}

}  // namespace engine
