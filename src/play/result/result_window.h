#pragma once

#include <array>

#include "common/difficulty/difficulty_art.h"
#include "common/result/result_window_base.h"

namespace KELMO_APP::Scene::MelodyPlayResult {

/// Counts up a play's score, then its other figures, then its gauge.
class ResultWindow : public ResultWindowBase {
 public:
  static ResultWindow& Build(Node& node, ResultSoundPlayer& soundPlayer);

  void Initialize(bool isHiScore, const ResultScoreParameter& parameter);

 private:
  struct Figure {
    Ref<Text> text;
    int ResultScoreParameter::* value;
    const char* unit = "";
  };

  void AppendTally(const Sequence& sequence) override;

  Ref<Text> _score;
  std::vector<Figure> _figures;
  std::array<Ref<Image>, 4> _optionIcons;  // One for each group of options.
};

/// The way in for a drum that is plugged into the device. None is supported yet, so nothing feeds it.
class ExternalDeviceInput : public Component {
 public:
  enum class InputType { None, Don, Katsu };

  const Observable<InputType>& InputObservable() const { return _inputSubject; }

 private:
  void OnUpdate() override {
    if (_input != InputType::None) _inputSubject.OnNext(std::exchange(_input, InputType::None));
  }

  InputType _input = InputType::None;
  Subject<InputType> _inputSubject;
};

}  // namespace KELMO_APP::Scene::MelodyPlayResult
