#pragma once

#include "common/event/contents_panel_base.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {

/// The chooser's window.
class DifficultySelectPanel : public Details::ContentsPanelBase {
 public:
  static DifficultySelectPanel& Build(Node& window);

  void Open();
  /// Ignored while it animates.
  void Close(Action onCompleted);

 private:
  PanelAnimationAttribute SelectPanelAnimation() const override;

  Ref<Node> _title;
};

/// Lets the player choose between an event's difficulties. It stays open after a choice: its owner closes it.
class EventDifficultySelect : public Component {
 public:
  /// The node should cover a canvas, in front of all else on it. Nothing shows until the chooser is opened.
  static EventDifficultySelect& Build(Node& node);
  /// Adds a button that names the present difficulty and opens the chooser.
  void AddOpenButton(Kit::Parent parent, Box box);

  /// The position of the chosen difficulty among the event's.
  const Observable<int>& SelectDifficultyObservable() const { return _selectDifficultySubject; }

  void SetEventId(std::string id) { _eventId = std::move(id); }
  /// Hides the buttons that the event has no difficulty for.
  void SetDifficultyCount(int count);
  void SetDifficulty(int index);
  void OpenDifficultySelectPanel();
  void Close();

 private:
  void OnClickDifficulty(int index);
  void OnClickClose();

  Ref<Button> _openButton;
  Ref<Node> _difficultySelect;
  Ref<DifficultySelectPanel> _panel;
  std::vector<Ref<Button>> _difficultyButtons;
  Ref<Image> _background;
  std::string _eventId;
  Subject<int> _selectDifficultySubject;
};

/// The colour of an event's difficulty.
Color EventDifficultyColor(int index);

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
