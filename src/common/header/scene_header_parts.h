#pragma once

#include "framework/style/kit.h"
#include "framework/text/kelmo_text_handler.h"

namespace KELMO_APP::UI {

/// Fills its node's `KelmoTextHandler` with the player's name.
class NameReplacement : public Component {
  void OnCreate() override;
};

/// The player's name plate. It bears drumsticks once the high scores are registered with the server.
class UserNamePanel : public Component {
 public:
  static constexpr Vec2 Size{270, 54};

  static UserNamePanel& Build(Node& node);
  /// Shows the mark as it stands now.
  void Refresh();

 private:
  void OnCreate() override { Refresh(); }

  Ref<Node> _registerHighScorePanel;
};

/// The bar across the top of a menu: its title in the middle and the name plate at the right. The left end is free for
/// `Kit::BackButton`.
class SceneHeaderParts : public Component {
 public:
  static SceneHeaderParts& Build(Kit::Parent canvas, std::string label, bool showsUserName = true);

  KelmoTextHandler& SceneLabel() const { return *_sceneLabel; }

 private:
  Ref<KelmoTextHandler> _sceneLabel;
};

}  // namespace KELMO_APP::UI
