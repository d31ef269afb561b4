#pragma once

#include "events/map/stage_rules.h"
#include "framework/dialog/dialog_base.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Dialog {

struct EventMelodyLockParameter : DialogParameterBase {
  EventMelodyLockParameter(std::string title, std::string message, std::vector<std::string> names,
                           StageTarget clearTarget = {}, std::string label = "とじる",
                           SoundEffect soundEffectType = SoundEffect::Cancel)
      : Title(std::move(title)),
        Message(std::move(message)),
        Names(std::move(names)),
        ClearTarget(clearTarget),
        Label(std::move(label)),
        SoundEffectType(soundEffectType) {}

  std::string Title;
  std::string Message;
  std::vector<std::string> Names;
  StageTarget ClearTarget;  ///< `Dummy` for none.
  std::string Label;
  SoundEffect SoundEffectType;
};

/// Names stages: the one that opens a locked stage, or those that have just opened.
class EventMelodyLockDialog : public DialogDisplayContractBase<EventMelodyLockParameter> {
 public:
  static EventMelodyLockDialog& Build(Node& node);

 private:
  struct FrameText {
    void Show(const std::optional<std::string>& text) const;

    Ref<Node> _frame;
    Ref<Text> _text;
  };

  void Initialize(const EventMelodyLockParameter& parameter) override;
  /// Part of the template: sizes the frame around the rows that show.
  void Arrange();

  Ref<Button> _closeButton;
  Ref<Text> _title;
  Ref<Text> _message;
  Ref<Node> _column;
  std::array<FrameText, 2> _names;
  Ref<Node> _clearTargetTitle;
  FrameText _clearTarget;
};

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Dialog
