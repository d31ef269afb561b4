#pragma once

#include "common/web/consent_confirmation_window.h"
#include "engine/audio/audio.h"
#include "framework/dialog/dialog_base.h"
#include "framework/scene/scene_base.h"
#include "startup/title/take_over_input.h"
#include "startup/title/terms_of_service_window.h"

namespace KELMO_APP::Scene::Title {

/// Blinks the prompt to touch the screen.
class TitlePanelHandler : public Component {
 public:
  struct Blink {
    float alphaOn;
    float alphaOff;
    double seconds;
  };

  TitlePanelHandler(CanvasGroup& prompt, Blink blink) : _touchStartImage(prompt), _blink(blink) {}

 private:
  void OnStart() override;

  Ref<CanvasGroup> _touchStartImage;
  Blink _blink;
  bool _isTransparency = true;
};

struct MakeUser {
  /// Makes an account under the default name. Nothing is stored when the server refuses or cannot be reached.
  static Task<> UserRegisterAsync();
};

struct AdTrackingConfirmationParameter : DialogParameterBase {};

/// Would precede the system's question about advert tracking, which this platform does not ask.
class AdTrackingConfirmationDialog : public DialogDisplayContractBase<AdTrackingConfirmationParameter> {
  void Initialize(const AdTrackingConfirmationParameter&) override {}
};

/// The title screen. A tap leads through whatever the account still lacks: registration, the terms, consent.
class TitleSceneMaterial : public SceneMaterialBase {
 public:
  static TitleSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  void OnStart() override;
  void OnDestroy() override;

  Task<> RefreshAccount();
  Task<> LoadAssetsAsync();

  void OnClick();
  static void OnClickNewApplication();
  Task<> ConsentConfirmationAsync();
  void StartGame();
  void SceneTransitionConfirmation();
  Task<> ConsentReconfirmationAsync();
  void SceneTransition() const;

  Ref<Text> _appliVersion;
  Ref<Node> _termsOfServicePanelParent;
  Ref<TakeOverInput> _takeOverInput;
  Ref<ConsentConfirmationWindow> _consentConfirmationWindow;
  Ref<Node> _newApplicationButton;

  CuePlayer _titleCall{"TitleCall", "TitleCall"};
  Ref<TermsOfServiceWindow> _termsOfServiceWindow;
  bool _isLoadingAssets = false;
  bool _needToConfirmConsent = false;
  bool _isNotice = false;
};

}  // namespace KELMO_APP::Scene::Title
