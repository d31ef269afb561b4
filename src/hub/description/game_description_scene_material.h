/*
 * Declares a scene with two awaited steps, Materialize and Cleanup, and with handlers for its
 * buttons. Those that need no member are static. The references are followed without a null test,
 * so those that Materialize uses have to be set before it runs.
 */
#pragma once

#include "common/background/background_handler.h"
#include "common/character/menu_character.h"
#include "common/web/consent_confirmation_window.h"
#include "common/web/information_window.h"
#include "framework/scene/scene_base.h"

namespace KELMO_APP::Scene::GameDescriptionV6 {

/// The menu of help and legal pages.
class GameDescriptionV6SceneMaterial : public SceneMaterialBase {
 public:
  static GameDescriptionV6SceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  void OnStart() override;
  static void OnClickClose();
  static void TermsOfServiceDialog();
  static void PrivacyPolicyOpen();
  void PrivacyOptionWindowOpen();

  Ref<BackgroundHandler> _background;
  Ref<InformationWindow> _gameDescriptionWindow;
  Ref<Node> _privacyPolicyButton;
  Ref<ConsentConfirmationWindow> _consentConfirmationWindow;
  // Materialize hides them once the timer reports the end, and otherwise leaves them as they are.
  std::vector<Ref<Node>> _endDescriptions;  ///< What only concerns the running service.
  Ref<PerformanceCharacter::PerformanceCharacterHandler> _performanceCharacterHandler;
};

}  // namespace KELMO_APP::Scene::GameDescriptionV6
