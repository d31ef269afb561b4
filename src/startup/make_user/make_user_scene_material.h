#pragma once

#include <set>

#include "framework/scene/scene_base.h"
#include "startup/make_user/name_panel_handler.h"
#include "startup/make_user/tutorial_window.h"

namespace KELMO_APP::Scene::MakeUser {

/// Where the player chooses a name. A new player goes on to the tutorial; any other returns to the options.
class MakeUserSceneMaterial : public SceneMaterialBase {
 public:
  /// The name of a player who has not entered one.
  static constexpr const char* CaseNameEmpty = "めるぱー";

  static MakeUserSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  void SetUserName();
  std::string GetMakeUserName() const;
  void NicknameChange(const std::string& name);
  void OnNameAccepted(const std::string& name);
  void ShowTutorial();

  Ref<NamePanelHandler> _namePanelHandler;
  Ref<TutorialWindow> _tutorialWindow;
  std::set<std::string> _ngWordHash;
};

}  // namespace KELMO_APP::Scene::MakeUser
