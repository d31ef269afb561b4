#pragma once

#include "framework/dialog/dialog_base.h"

namespace KELMO_APP::Scene::Common::Dialog::MelodyList {

/// A scrolling list of titles.
class MelodyTitlesPanel : public Component {
 public:
  static MelodyTitlesPanel& Build(Node& node);

  void SetContent(const std::vector<std::string>& titles);

 private:
  Ref<Node> _window;
  Template<Text> _content;
};

struct MelodyListParameterBase : DialogParameterBase {
  explicit MelodyListParameterBase(std::vector<std::string> melodies) : melodies(std::move(melodies)) {}

  std::vector<std::string> melodies;
};

/// A dialog around a list of titles. Its template sets the list's parent.
template <class Parameter>
class MelodyListDialogBase : public DialogDisplayContractBase<Parameter> {
 protected:
  void SetMelodyTitlesContent(const MelodyListParameterBase& parameter) {
    Instantiate(MelodyTitlesPanel::Build, *_melodyTitlesPanelParent, "Titles").SetContent(parameter.melodies);
  }

  Ref<Node> _melodyTitlesPanelParent;
};

}  // namespace KELMO_APP::Scene::Common::Dialog::MelodyList
