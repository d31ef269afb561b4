#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Title {

/// Where the player reads and accepts the terms before the first play. Its template leaves it hidden.
class TermsOfServiceWindow : public Component {
 public:
  static constexpr const char* ResourcePath = "Scene/Title/TermsOfServicePanel";

  static TermsOfServiceWindow& Build(Node& node);

  /// `onStart` runs once the terms are accepted and saved. Without it the window changes the scene by itself.
  void Show(Action onStart = {});
  /// Withdraws the acceptance, too.
  void Close();
  bool IsShow() const { return GetNode().IsActive(); }

 private:
  static constexpr float ScaleTime = 0.2f;

  static void OnClickTerms();
  static void OpenBrowser(const std::string& path);
  void OnCheckChanged(bool isChecked);
  void CheckTermsOfService();
  void OnClickStart();

  Ref<Node> _window;
  Ref<Node> _contents;
  Ref<Toggle> _startCheck;
  Ref<Button> _startButton;
  Ref<CanvasGroup> _startButtonGroup;

  bool _canSoundEffectsBePlayed = false;
  Action _onStart;
};

}  // namespace KELMO_APP::Scene::Title
